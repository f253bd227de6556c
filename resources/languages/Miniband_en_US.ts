<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VisionWidget</name>
    <message>
        <source>There are no cameras!</source>
        <translation>There are no cameras!</translation>
    </message>
</context>
<context>
    <name>WidgetModeDocCamCtrlPanel</name>
    <message>
        <source>Auto focus</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom reset</source>
        <translation>Zoom reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
</context>
<context>
    <name>WidgetModeToolBar</name>
    <message>
        <source>Widget Mode</source>
        <translation>Widget Mode</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Show/Hide vision</source>
        <translation>Show/Hide vision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Camera controls</source>
        <translation>Camera controls</translation>
    </message>
    <message>
        <source>WidgetMode</source>
        <translation>WidgetMode</translation>
    </message>
    <message>
        <source>The camera is busy. Trying again...</source>
        <translation>The camera is busy. Trying again...</translation>
    </message>
    <message>
        <source>The wireless camera refused its password. Enter it in Tunewell.</source>
        <translation>The wireless camera refused its password. Enter it in Tunewell.</translation>
    </message>
    <message>
        <source>No wireless camera is chosen.</source>
        <translation>No wireless camera is chosen.</translation>
    </message>
    <message>
        <source>The wireless camera is used by another computer.</source>
        <translation>The wireless camera is used by another computer.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This session does not allow programs to take pictures of the screen.</source>
        <translation>The desktop could not be captured. This session does not allow programs to take pictures of the screen.</translation>
    </message>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>Cannot save image because destination directory cannot be accessed.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. This Wayland session has no desktop portal for screen casts (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>The screen could not be recorded. This Wayland session has no desktop portal for screen casts (xdg-desktop-portal and the portal of the desktop).</translation>
    </message>
    <message>
        <source>The screen was not recorded: the choice of screen was cancelled.</source>
        <translation>The screen was not recorded: the choice of screen was cancelled.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. Its picture stream could not be opened (PipeWire is missing or not running).</source>
        <translation>The screen could not be recorded. Its picture stream could not be opened (PipeWire is missing or not running).</translation>
    </message>
    <message>
        <source>The screen recording stopped: the screen&apos;s picture stream ended. What was recorded until then was kept.</source>
        <translation>The screen recording stopped: the screen&apos;s picture stream ended. What was recorded until then was kept.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. No picture arrived from the screen share.</source>
        <translation>The screen could not be recorded. No picture arrived from the screen share.</translation>
    </message>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>The desktop portal did not answer.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. The desktop portal refused the screen cast.</source>
        <translation>The screen could not be recorded. The desktop portal refused the screen cast.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This Wayland session has no desktop portal for screenshots (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>The desktop could not be captured. This Wayland session has no desktop portal for screenshots (xdg-desktop-portal and the portal of the desktop).</translation>
    </message>
    <message>
        <source>The desktop was not captured: the screenshot was cancelled.</source>
        <translation>The desktop was not captured: the screenshot was cancelled.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. The desktop portal refused the screenshot.</source>
        <translation>The desktop could not be captured. The desktop portal refused the screenshot.</translation>
    </message>
    <message>
        <source>Cannot save image because the temporary folder cannot be written.</source>
        <translation>Cannot save image because the temporary folder cannot be written.</translation>
    </message>
    <message>
        <source>Cannot save image because &quot;%1&quot; is not the name of a picture file.</source>
        <translation>Cannot save image because &quot;%1&quot; is not the name of a picture file.</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>Cannot save image because disk is full.</translation>
    </message>
    <message>
        <source>Cannot save image to &quot;%1&quot;.</source>
        <translation>Cannot save image to &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
