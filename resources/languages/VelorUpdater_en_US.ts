<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Downloading updates...</source>
        <translation>Downloading updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There are no new updates available</source>
        <translation>There are no new updates available</translation>
    </message>
    <message>
        <source>You are using the latest version of Velor Zadoz</source>
        <translation>You are using the latest version of Velor Zadoz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Run Freshet at startup</source>
        <translation>Run Freshet at startup</translation>
    </message>
    <message>
        <source>Select the updates you want to install</source>
        <translation>Select the updates you want to install</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Release Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>The updates have been downloaded successfully.</source>
        <translation>The updates have been downloaded successfully.</translation>
    </message>
    <message>
        <source>Unable to connect to update server.</source>
        <translation>Unable to connect to update server.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 is installed. The programs use it from their next start.</source>
        <translation>Velor Zadoz %1 is installed. The programs use it from their next start.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 could not be installed. The version you have stays in use.</source>
        <translation>Velor Zadoz %1 could not be installed. The version you have stays in use.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1</source>
        <translation>Velor Zadoz %1</translation>
    </message>
    <message>
        <source>Cannot write to hard disk, please check your permission.</source>
        <translation>Cannot write to hard disk, please check your permission.</translation>
    </message>
    <message>
        <source>Velor Zadoz was installed with the system&apos;s packages. Please update it with the system&apos;s package manager.</source>
        <translation>Velor Zadoz was installed with the system&apos;s packages. Please update it with the system&apos;s package manager.</translation>
    </message>
    <message>
        <source>The update was refused because it could not be verified.</source>
        <translation>The update was refused because it could not be verified.</translation>
    </message>
</context>
</TS>
