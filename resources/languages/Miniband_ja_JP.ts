<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>VisionWidget</name>
    <message>
        <source>There are no cameras!</source>
        <translation>カメラがありません。</translation>
    </message>
</context>
<context>
    <name>WidgetModeDocCamCtrlPanel</name>
    <message>
        <source>Auto focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom reset</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>WidgetModeToolBar</name>
    <message>
        <source>Widget Mode</source>
        <translation>ウィジェットモード</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Show/Hide vision</source>
        <translation>映像の表示/非表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Camera controls</source>
        <translation>カメラ操作</translation>
    </message>
    <message>
        <source>WidgetMode</source>
        <translation>ウィジェットモード</translation>
    </message>
    <message>
        <source>The camera is busy. Trying again...</source>
        <translation>カメラは使用中です。再試行しています...</translation>
    </message>
    <message>
        <source>The wireless camera refused its password. Enter it in Tunewell.</source>
        <translation>ワイヤレスカメラがパスワードを拒否しました。Tunewell で入力してください。</translation>
    </message>
    <message>
        <source>No wireless camera is chosen.</source>
        <translation>ワイヤレスカメラが選択されていません。</translation>
    </message>
    <message>
        <source>The wireless camera is used by another computer.</source>
        <translation>ワイヤレスカメラは別のコンピューターで使用されています。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This session does not allow programs to take pictures of the screen.</source>
        <translation>デスクトップをキャプチャできませんでした。このセッションでは、プログラムによる画面の撮影が許可されていません。</translation>
    </message>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>保存先フォルダーにアクセスできないため、画像を保存できません。</translation>
    </message>
</context>
</TS>
