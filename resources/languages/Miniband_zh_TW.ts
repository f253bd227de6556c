<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>VisionWidget</name>
    <message>
        <source>There are no cameras!</source>
        <translation>沒有攝影機！</translation>
    </message>
</context>
<context>
    <name>WidgetModeDocCamCtrlPanel</name>
    <message>
        <source>Auto focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom reset</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
</context>
<context>
    <name>WidgetModeToolBar</name>
    <message>
        <source>Widget Mode</source>
        <translation>小工具模式</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Show/Hide vision</source>
        <translation>顯示/隱藏影像</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Camera controls</source>
        <translation>攝影機控制</translation>
    </message>
    <message>
        <source>WidgetMode</source>
        <translation>小工具模式</translation>
    </message>
    <message>
        <source>The camera is busy. Trying again...</source>
        <translation>攝影機忙碌中，正在重試...</translation>
    </message>
    <message>
        <source>The wireless camera refused its password. Enter it in Tunewell.</source>
        <translation>無線攝影機拒絕了密碼，請在 Tunewell 中輸入。</translation>
    </message>
    <message>
        <source>No wireless camera is chosen.</source>
        <translation>尚未選擇無線攝影機。</translation>
    </message>
    <message>
        <source>The wireless camera is used by another computer.</source>
        <translation>無線攝影機正由另一部電腦使用。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This session does not allow programs to take pictures of the screen.</source>
        <translation>無法擷取桌面。此工作階段不允許程式擷取螢幕畫面。</translation>
    </message>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>無法存取目的地資料夾，因此無法儲存影像。</translation>
    </message>
</context>
</TS>
