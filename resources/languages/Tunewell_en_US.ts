<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>DeviceSetting::MyFavoriteCheckBox</name>
    <message>
        <source>My Padlens</source>
        <translation>My Padlens</translation>
    </message>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>is being used, so you can not remove it from My Padlens.</translation>
    </message>
</context>
<context>
    <name>DocCamSetting</name>
    <message>
        <source>  Customize the function of document camera</source>
        <translation>  Customize the function of document camera</translation>
    </message>
    <message>
        <source>  Document camera connection</source>
        <translation>  Document camera connection</translation>
    </message>
    <message>
        <source>Choose connection type of document camera:         </source>
        <translation>Choose connection type of document camera:         </translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>All Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>My Padlens</translation>
    </message>
    <message>
        <source>Select a Padlens to connect:</source>
        <translation>Select a Padlens to connect:</translation>
    </message>
    <message>
        <source>Padlens Name</source>
        <translation>Padlens Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>Flicker:</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network:</source>
        <translation>Adding Padlens to Wi-Fi network:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Advanced setting:</source>
        <translation>Advanced setting:</translation>
    </message>
    <message>
        <source>Select a DocCam to connect:</source>
        <translation>Select a DocCam to connect:</translation>
    </message>
    <message>
        <source>DocCam Name</source>
        <translation>DocCam Name</translation>
    </message>
    <message>
        <source>  Resolution</source>
        <translation>  Resolution</translation>
    </message>
    <message>
        <source>Choose the resolution of the document camera:</source>
        <translation>Choose the resolution of the document camera:</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>Can not detect any Padlens.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>The configuration program &quot;%1&quot; is not installed.</source>
        <translation>The configuration program &quot;%1&quot; is not installed.</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Enter Padlens access password</translation>
    </message>
    <message>
        <source>Please enter your access password for this Padlens:</source>
        <translation>Please enter your access password for this Padlens:</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Connection successful</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>The password was refused.</source>
        <translation>The password was refused.</translation>
    </message>
    <message>
        <source>This Padlens asks for a password.</source>
        <translation>This Padlens asks for a password.</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</source>
        <translation>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>Binding...</translation>
    </message>
</context>
<context>
    <name>StealTipDialog</name>
    <message>
        <source>Connecting to Padlens</source>
        <translation>Connecting to Padlens</translation>
    </message>
    <message>
        <source>Press the Power button on the Padlens.</source>
        <translation>Press the Power button on the Padlens.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StudentPenDataSource</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>StudentPenSetting</name>
    <message>
        <source>  Check the status of student pen</source>
        <translation>  Check the status of student pen</translation>
    </message>
    <message>
        <source>  Student pen manager</source>
        <translation>  Student pen manager</translation>
    </message>
    <message>
        <source>Student Pen ID</source>
        <translation>Student Pen ID</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Choose the student pen model:</source>
        <translation>Choose the student pen model:</translation>
    </message>
    <message>
        <source>KiruPen Student Pen</source>
        <translation>KiruPen Student Pen</translation>
    </message>
    <message>
        <source>QL7 Interactive Student Pen</source>
        <translation>QL7 Interactive Student Pen</translation>
    </message>
    <message>
        <source>Student pen USB dongle is not connected.</source>
        <translation>Student pen USB dongle is not connected.</translation>
    </message>
    <message>
        <source>Pen binding</source>
        <translation>Pen binding</translation>
    </message>
    <message>
        <source>Pen removing</source>
        <translation>Pen removing</translation>
    </message>
</context>
<context>
    <name>TeacherPenSetting</name>
    <message>
        <source>  Check the status of teacher pen and customize function button</source>
        <translation>  Check the status of teacher pen and customize function button</translation>
    </message>
    <message>
        <source>  Customize teacher pen function</source>
        <translation>  Customize teacher pen function</translation>
    </message>
    <message>
        <source>Assign teacher pen:</source>
        <translation>Assign teacher pen:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Signal status:</source>
        <translation>Signal status:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Scroll page up</source>
        <translation>Scroll page up</translation>
    </message>
    <message>
        <source>Function mode:</source>
        <translation>Function mode:</translation>
    </message>
    <message>
        <source>Cursor speed</source>
        <translation>Cursor speed</translation>
    </message>
    <message>
        <source>Battery status:</source>
        <translation>Battery status:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Cursor speed:</source>
        <translation>Cursor speed:</translation>
    </message>
    <message>
        <source>Scroll page down</source>
        <translation>Scroll page down</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>Presenter mode</source>
        <translation>Presenter mode</translation>
    </message>
    <message>
        <source>Mouse mode</source>
        <translation>Mouse mode</translation>
    </message>
    <message>
        <source>Teacher pen USB dongle is not connected.</source>
        <translation>Teacher pen USB dongle is not connected.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove teacher pen:</source>
        <translation>Remove teacher pen:</translation>
    </message>
    <message>
        <source>Enter/Leave presentation</source>
        <translation>Enter/Leave presentation</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Removing</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Binding</translation>
    </message>
</context>
<context>
    <name>VelorSetting</name>
    <message>
        <source>Device Manager</source>
        <translation>Device Manager</translation>
    </message>
    <message>
        <source>Teacher pen</source>
        <translation>Teacher pen</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Doc Camera</translation>
    </message>
    <message>
        <source>Student pen</source>
        <translation>Student pen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
</TS>
