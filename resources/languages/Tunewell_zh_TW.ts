<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>DeviceSetting::MyFavoriteCheckBox</name>
    <message>
        <source>My Padlens</source>
        <translation>我的 Padlens</translation>
    </message>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>正在使用中，無法從「我的 Padlens」中移除。</translation>
    </message>
</context>
<context>
    <name>DocCamSetting</name>
    <message>
        <source>  Customize the function of document camera</source>
        <translation>  自訂實物攝影機的功能</translation>
    </message>
    <message>
        <source>  Document camera connection</source>
        <translation>  實物攝影機連線</translation>
    </message>
    <message>
        <source>Choose connection type of document camera:         </source>
        <translation>選擇實物攝影機的連線方式：</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>所有 Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>我的 Padlens</translation>
    </message>
    <message>
        <source>Select a Padlens to connect:</source>
        <translation>選擇要連線的 Padlens：</translation>
    </message>
    <message>
        <source>Padlens Name</source>
        <translation>Padlens 名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>閃爍頻率：</translation>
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
        <translation>將 Padlens 加入 Wi-Fi 網路：</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Advanced setting:</source>
        <translation>進階設定：</translation>
    </message>
    <message>
        <source>Select a DocCam to connect:</source>
        <translation>選擇要連線的實物攝影機：</translation>
    </message>
    <message>
        <source>DocCam Name</source>
        <translation>實物攝影機名稱</translation>
    </message>
    <message>
        <source>  Resolution</source>
        <translation>  解析度</translation>
    </message>
    <message>
        <source>Choose the resolution of the document camera:</source>
        <translation>選擇實物攝影機的解析度：</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>偵測不到任何 Padlens。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>The configuration program &quot;%1&quot; is not installed.</source>
        <translation>未安裝設定程式「%1」。</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>輸入 Padlens 存取密碼</translation>
    </message>
    <message>
        <source>Please enter your access password for this Padlens:</source>
        <translation>請輸入此 Padlens 的存取密碼：</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>The password was refused.</source>
        <translation>密碼被拒絕。</translation>
    </message>
    <message>
        <source>This Padlens asks for a password.</source>
        <translation>此 Padlens 需要密碼。</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</source>
        <translation>此電腦沒有金鑰圈，無法記住密碼。密碼僅在此工作階段中使用。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Busy</source>
        <translation>忙碌中</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>正在配對...</translation>
    </message>
</context>
<context>
    <name>StealTipDialog</name>
    <message>
        <source>Connecting to Padlens</source>
        <translation>正在連線到 Padlens</translation>
    </message>
    <message>
        <source>Press the Power button on the Padlens.</source>
        <translation>請按下 Padlens 的電源按鈕。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StudentPenDataSource</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>StudentPenSetting</name>
    <message>
        <source>  Check the status of student pen</source>
        <translation>  檢查學生筆的狀態</translation>
    </message>
    <message>
        <source>  Student pen manager</source>
        <translation>  學生筆管理</translation>
    </message>
    <message>
        <source>Student Pen ID</source>
        <translation>學生筆 ID</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>配對</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Choose the student pen model:</source>
        <translation>選擇學生筆型號：</translation>
    </message>
    <message>
        <source>KiruPen Student Pen</source>
        <translation>KiruPen 學生筆</translation>
    </message>
    <message>
        <source>QL7 Interactive Student Pen</source>
        <translation>QL7 互動式學生筆</translation>
    </message>
    <message>
        <source>Student pen USB dongle is not connected.</source>
        <translation>未連接學生筆 USB 接收器。</translation>
    </message>
    <message>
        <source>Pen binding</source>
        <translation>配對筆</translation>
    </message>
    <message>
        <source>Pen removing</source>
        <translation>移除筆</translation>
    </message>
</context>
<context>
    <name>TeacherPenSetting</name>
    <message>
        <source>  Check the status of teacher pen and customize function button</source>
        <translation>  檢查教師筆的狀態並自訂功能按鈕</translation>
    </message>
    <message>
        <source>  Customize teacher pen function</source>
        <translation>  自訂教師筆功能</translation>
    </message>
    <message>
        <source>Assign teacher pen:</source>
        <translation>指定教師筆：</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Signal status:</source>
        <translation>訊號狀態：</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Scroll page up</source>
        <translation>向上捲動頁面</translation>
    </message>
    <message>
        <source>Function mode:</source>
        <translation>功能模式：</translation>
    </message>
    <message>
        <source>Cursor speed</source>
        <translation>游標速度</translation>
    </message>
    <message>
        <source>Battery status:</source>
        <translation>電池狀態：</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Cursor speed:</source>
        <translation>游標速度：</translation>
    </message>
    <message>
        <source>Scroll page down</source>
        <translation>向下捲動頁面</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>按右鍵</translation>
    </message>
    <message>
        <source>Presenter mode</source>
        <translation>簡報模式</translation>
    </message>
    <message>
        <source>Mouse mode</source>
        <translation>滑鼠模式</translation>
    </message>
    <message>
        <source>Teacher pen USB dongle is not connected.</source>
        <translation>未連接教師筆 USB 接收器。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove teacher pen:</source>
        <translation>移除教師筆：</translation>
    </message>
    <message>
        <source>Enter/Leave presentation</source>
        <translation>開始/結束簡報</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>正在移除</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>正在配對</translation>
    </message>
</context>
<context>
    <name>VelorSetting</name>
    <message>
        <source>Device Manager</source>
        <translation>裝置管理員</translation>
    </message>
    <message>
        <source>Teacher pen</source>
        <translation>教師筆</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>實物攝影機</translation>
    </message>
    <message>
        <source>Student pen</source>
        <translation>學生筆</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
</TS>
