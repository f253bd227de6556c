<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Downloading updates...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There are no new updates available</source>
        <translation>目前沒有新的更新</translation>
    </message>
    <message>
        <source>You are using the latest version of Velor Zadoz</source>
        <translation>您使用的是最新版本的 Velor Zadoz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Run Freshet at startup</source>
        <translation>啟動時執行 Freshet</translation>
    </message>
    <message>
        <source>Select the updates you want to install</source>
        <translation>請選擇要安裝的更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>發行日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>The updates have been downloaded successfully.</source>
        <translation>已成功下載更新。</translation>
    </message>
    <message>
        <source>Unable to connect to update server.</source>
        <translation>無法連線到更新伺服器。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 is installed. The programs use it from their next start.</source>
        <translation>已安裝 Velor Zadoz %1。各程式下次啟動時將使用此版本。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 could not be installed. The version you have stays in use.</source>
        <translation>無法安裝 Velor Zadoz %1。將繼續使用您目前的版本。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1</source>
        <translation>Velor Zadoz %1</translation>
    </message>
    <message>
        <source>Cannot write to hard disk, please check your permission.</source>
        <translation>無法寫入硬碟，請檢查您的權限。</translation>
    </message>
    <message>
        <source>Velor Zadoz was installed with the system&apos;s packages. Please update it with the system&apos;s package manager.</source>
        <translation>Velor Zadoz 是以系統套件安裝的，請使用系統的套件管理員更新。</translation>
    </message>
    <message>
        <source>The update was refused because it could not be verified.</source>
        <translation>無法驗證此更新，因此已拒絕。</translation>
    </message>
</context>
</TS>
