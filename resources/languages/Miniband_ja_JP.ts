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
    <message>
        <source>The screen could not be recorded. This Wayland session has no desktop portal for screen casts (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>画面を録画できませんでした。この Wayland セッションには画面共有用のデスクトップポータル（xdg-desktop-portal とデスクトップのポータル）がありません。</translation>
    </message>
    <message>
        <source>The screen was not recorded: the choice of screen was cancelled.</source>
        <translation>画面は録画されませんでした：画面の選択がキャンセルされました。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. Its picture stream could not be opened (PipeWire is missing or not running).</source>
        <translation>画面を録画できませんでした。画面の映像ストリームを開けませんでした（PipeWire がないか、動作していません）。</translation>
    </message>
    <message>
        <source>The screen recording stopped: the screen&apos;s picture stream ended. What was recorded until then was kept.</source>
        <translation>画面の録画が停止しました：画面の映像ストリームが終了しました。それまでに録画した内容は保存されています。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. No picture arrived from the screen share.</source>
        <translation>画面を録画できませんでした。画面共有から映像が届きませんでした。</translation>
    </message>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>デスクトップポータルが応答しませんでした。</translation>
    </message>
    <message>
        <source>The screen could not be recorded. The desktop portal refused the screen cast.</source>
        <translation>画面を録画できませんでした。デスクトップポータルが画面共有を拒否しました。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This Wayland session has no desktop portal for screenshots (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>デスクトップをキャプチャできませんでした。この Wayland セッションにはスクリーンショット用のデスクトップポータル（xdg-desktop-portal とデスクトップのポータル）がありません。</translation>
    </message>
    <message>
        <source>The desktop was not captured: the screenshot was cancelled.</source>
        <translation>デスクトップはキャプチャされませんでした：スクリーンショットがキャンセルされました。</translation>
    </message>
    <message>
        <source>The desktop could not be captured. The desktop portal refused the screenshot.</source>
        <translation>デスクトップをキャプチャできませんでした。デスクトップポータルがスクリーンショットを拒否しました。</translation>
    </message>
    <message>
        <source>Cannot save image because the temporary folder cannot be written.</source>
        <translation>一時フォルダーに書き込めないため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image because &quot;%1&quot; is not the name of a picture file.</source>
        <translation>「%1」は画像ファイルの名前ではないため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>ディスクがいっぱいのため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image to &quot;%1&quot;.</source>
        <translation>「%1」に画像を保存できません。</translation>
    </message>
</context>
</TS>
