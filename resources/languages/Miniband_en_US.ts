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
</context>
</TS>
