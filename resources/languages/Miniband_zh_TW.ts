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
    <message>
        <source>The screen could not be recorded. This Wayland session has no desktop portal for screen casts (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>無法錄製螢幕。此 Wayland 工作階段沒有可分享螢幕的桌面入口（xdg-desktop-portal 與桌面環境的入口）。</translation>
    </message>
    <message>
        <source>The screen was not recorded: the choice of screen was cancelled.</source>
        <translation>未錄製螢幕：已取消選擇螢幕。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. Its picture stream could not be opened (PipeWire is missing or not running).</source>
        <translation>無法錄製螢幕。無法開啟螢幕的影像串流（PipeWire 未安裝或未執行）。</translation>
    </message>
    <message>
        <source>The screen recording stopped: the screen&apos;s picture stream ended. What was recorded until then was kept.</source>
        <translation>螢幕錄製已停止：螢幕的影像串流已結束。已保留到目前為止錄製的內容。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. No picture arrived from the screen share.</source>
        <translation>無法錄製螢幕。螢幕分享沒有傳來任何畫面。</translation>
    </message>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>桌面入口網站沒有回應。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. The desktop portal refused the screen cast.</source>
        <translation>無法錄製螢幕。桌面入口拒絕了螢幕分享。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This Wayland session has no desktop portal for screenshots (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>無法擷取桌面。此 Wayland 工作階段沒有可擷取畫面的桌面入口（xdg-desktop-portal 與桌面環境的入口）。</translation>
    </message>
    <message>
        <source>The desktop was not captured: the screenshot was cancelled.</source>
        <translation>未擷取桌面：已取消擷取畫面。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. The desktop portal refused the screenshot.</source>
        <translation>無法擷取桌面。桌面入口拒絕了擷取畫面。</translation>
    </message>
    <message>
        <source>Cannot save image because the temporary folder cannot be written.</source>
        <translation>無法寫入暫存資料夾，因此無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image because &quot;%1&quot; is not the name of a picture file.</source>
        <translation>「%1」不是圖片檔的名稱，因此無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>磁碟已滿，無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image to &quot;%1&quot;.</source>
        <translation>無法將影像儲存到「%1」。</translation>
    </message>
</context>
</TS>
