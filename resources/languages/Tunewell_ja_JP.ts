<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>DeviceSetting::MyFavoriteCheckBox</name>
    <message>
        <source>My Padlens</source>
        <translation>マイ Padlens</translation>
    </message>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>は使用中のため、マイ Padlens から削除できません。</translation>
    </message>
</context>
<context>
    <name>DocCamSetting</name>
    <message>
        <source>  Customize the function of document camera</source>
        <translation>  書画カメラの機能の設定</translation>
    </message>
    <message>
        <source>  Document camera connection</source>
        <translation>  書画カメラの接続</translation>
    </message>
    <message>
        <source>Choose connection type of document camera:         </source>
        <translation>書画カメラの接続方法を選択:</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>すべての Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>マイ Padlens</translation>
    </message>
    <message>
        <source>Select a Padlens to connect:</source>
        <translation>接続する Padlens を選択:</translation>
    </message>
    <message>
        <source>Padlens Name</source>
        <translation>Padlens 名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>フリッカー:</translation>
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
        <translation>Padlens を Wi-Fi ネットワークに追加:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Advanced setting:</source>
        <translation>詳細設定:</translation>
    </message>
    <message>
        <source>Select a DocCam to connect:</source>
        <translation>接続する書画カメラを選択:</translation>
    </message>
    <message>
        <source>DocCam Name</source>
        <translation>書画カメラ名</translation>
    </message>
    <message>
        <source>  Resolution</source>
        <translation>  解像度</translation>
    </message>
    <message>
        <source>Choose the resolution of the document camera:</source>
        <translation>書画カメラの解像度を選択:</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>Padlens が検出されません。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>The configuration program &quot;%1&quot; is not installed.</source>
        <translation>設定プログラム「%1」がインストールされていません。</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Padlens のアクセスパスワードを入力</translation>
    </message>
    <message>
        <source>Please enter your access password for this Padlens:</source>
        <translation>この Padlens のアクセスパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>The password was refused.</source>
        <translation>パスワードが拒否されました。</translation>
    </message>
    <message>
        <source>This Padlens asks for a password.</source>
        <translation>この Padlens にはパスワードが必要です。</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</source>
        <translation>このコンピューターにはキーリングがないため、パスワードを記憶できません。このセッションの間だけ使われます。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Busy</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>ペアリングしています...</translation>
    </message>
</context>
<context>
    <name>StealTipDialog</name>
    <message>
        <source>Connecting to Padlens</source>
        <translation>Padlens に接続中</translation>
    </message>
    <message>
        <source>Press the Power button on the Padlens.</source>
        <translation>Padlens の電源ボタンを押してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StudentPenDataSource</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>照会</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StudentPenSetting</name>
    <message>
        <source>  Check the status of student pen</source>
        <translation>  生徒用ペンの状態の確認</translation>
    </message>
    <message>
        <source>  Student pen manager</source>
        <translation>  生徒用ペンの管理</translation>
    </message>
    <message>
        <source>Student Pen ID</source>
        <translation>生徒用ペン ID</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>照会</translation>
    </message>
    <message>
        <source>Choose the student pen model:</source>
        <translation>生徒用ペンのモデルを選択:</translation>
    </message>
    <message>
        <source>KiruPen Student Pen</source>
        <translation>KiruPen 生徒用ペン</translation>
    </message>
    <message>
        <source>QL7 Interactive Student Pen</source>
        <translation>QL7 インタラクティブ生徒用ペン</translation>
    </message>
    <message>
        <source>Student pen USB dongle is not connected.</source>
        <translation>生徒用ペンの USB ドングルが接続されていません。</translation>
    </message>
    <message>
        <source>Pen binding</source>
        <translation>ペンのペアリング</translation>
    </message>
    <message>
        <source>Pen removing</source>
        <translation>ペンの削除</translation>
    </message>
</context>
<context>
    <name>TeacherPenSetting</name>
    <message>
        <source>  Check the status of teacher pen and customize function button</source>
        <translation>  教師用ペンの状態の確認と機能ボタンの設定</translation>
    </message>
    <message>
        <source>  Customize teacher pen function</source>
        <translation>  教師用ペンの機能の設定</translation>
    </message>
    <message>
        <source>Assign teacher pen:</source>
        <translation>教師用ペンを割り当て:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Signal status:</source>
        <translation>信号の状態:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Scroll page up</source>
        <translation>ページを上にスクロール</translation>
    </message>
    <message>
        <source>Function mode:</source>
        <translation>機能モード:</translation>
    </message>
    <message>
        <source>Cursor speed</source>
        <translation>カーソルの速度</translation>
    </message>
    <message>
        <source>Battery status:</source>
        <translation>バッテリーの状態:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Cursor speed:</source>
        <translation>カーソルの速度:</translation>
    </message>
    <message>
        <source>Scroll page down</source>
        <translation>ページを下にスクロール</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Presenter mode</source>
        <translation>プレゼンターモード</translation>
    </message>
    <message>
        <source>Mouse mode</source>
        <translation>マウスモード</translation>
    </message>
    <message>
        <source>Teacher pen USB dongle is not connected.</source>
        <translation>教師用ペンの USB ドングルが接続されていません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove teacher pen:</source>
        <translation>教師用ペンを削除:</translation>
    </message>
    <message>
        <source>Enter/Leave presentation</source>
        <translation>プレゼンテーションの開始/終了</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>削除中</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>ペアリング中</translation>
    </message>
</context>
<context>
    <name>VelorSetting</name>
    <message>
        <source>Device Manager</source>
        <translation>デバイスマネージャー</translation>
    </message>
    <message>
        <source>Teacher pen</source>
        <translation>教師用ペン</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>書画カメラ</translation>
    </message>
    <message>
        <source>Student pen</source>
        <translation>生徒用ペン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
</TS>
