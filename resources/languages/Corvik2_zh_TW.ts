<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>關於 Corvik2</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>版權所有。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直捲軸</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平捲軸</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlColor</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>選擇色彩...</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>中線</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>雙箭頭</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>虛線</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlShape</name>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>圓形外框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>矩形外框</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>橢圓形外框</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形外框</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlText</name>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
</context>
<context>
    <name>AnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>選取視窗</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>選取物件</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>全螢幕錄影</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>全螢幕擷取</translation>
    </message>
</context>
<context>
    <name>AnnotationBaseCtrl</name>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>AnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>選擇色彩...</translation>
    </message>
</context>
<context>
    <name>AnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>中線</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>雙箭頭</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>虛線</translation>
    </message>
</context>
<context>
    <name>AnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>圓形外框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>矩形外框</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>橢圓形外框</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形外框</translation>
    </message>
</context>
<context>
    <name>AnnotationText</name>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
</context>
<context>
    <name>BulgeEffectOptions</name>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
</context>
<context>
    <name>CanvasEditor</name>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>復原插入影像檔</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>復原刪除</translation>
    </message>
    <message>
        <source>Undo Clear All</source>
        <translation>復原全部清除</translation>
    </message>
</context>
<context>
    <name>CapCtrlContinue</name>
    <message>
        <source>Start or stop</source>
        <translation>開始或停止</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>總時間</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>高畫質</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Warning: The recording will pause for a split second each time the HQ capture feature is triggered</source>
        <translation>警告：每次觸發高畫質擷取時，錄影都會暫停片刻</translation>
    </message>
    <message>
        <source>capture is started.</source>
        <translation>擷取已開始。</translation>
    </message>
</context>
<context>
    <name>CaptureBaseCtrl</name>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>High quality capture</source>
        <translation>高畫質擷取</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>區域擷取</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>連續擷取</translation>
    </message>
</context>
<context>
    <name>ClassFolderItem</name>
    <message>
        <source>Class document</source>
        <translation>班級文件</translation>
    </message>
</context>
<context>
    <name>ClassIconView</name>
    <message>
        <source>All students</source>
        <translation>所有學生</translation>
    </message>
</context>
<context>
    <name>ClassIconWidget</name>
    <message>
        <source>Class Information</source>
        <translation>班級資訊</translation>
    </message>
    <message>
        <source>Edit Students</source>
        <translation>編輯學生</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>ClassInfoDialog</name>
    <message>
        <source>Title&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>標題&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Grade :</source>
        <translation>年級：</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>年級</translation>
    </message>
    <message>
        <source>Passcode :</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* 表示必填欄位</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>班級資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Kindergarten</source>
        <translation>幼稚園</translation>
    </message>
    <message>
        <source>Higher Education</source>
        <translation>高等教育</translation>
    </message>
    <message>
        <source>Show passcode</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Title field cannot be empty.</source>
        <translation>標題欄位不能空白。</translation>
    </message>
    <message>
        <source>Hide passcode</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1 年級</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2 年級</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3 年級</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4 年級</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5 年級</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6 年級</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7 年級</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8 年級</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9 年級</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10 年級</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11 年級</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12 年級</translation>
    </message>
</context>
<context>
    <name>ClassManager</name>
    <message>
        <source>Classes</source>
        <translation>班級</translation>
    </message>
    <message>
        <source>Add class</source>
        <translation>新增班級</translation>
    </message>
    <message>
        <source>Cloud storage</source>
        <translation>雲端儲存空間</translation>
    </message>
    <message>
        <source>Teacher profile</source>
        <translation>教師資料</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>There is no class for you to select, please create a new one by pressing &quot;       &quot;.</source>
        <translation>目前沒有可選取的班級，請按「       」建立新班級。</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Select one class</source>
        <translation>請選擇一個班級</translation>
    </message>
    <message>
        <source>A class with this title already exists.</source>
        <translation>班級已存在</translation>
    </message>
    <message>
        <source>Unable to save the class.</source>
        <translation>無法儲存班級。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this class?</source>
        <translation>確定要刪除此班級嗎？</translation>
    </message>
    <message>
        <source>Unable to delete the class.</source>
        <translation>無法刪除班級。</translation>
    </message>
    <message>
        <source>Export Class</source>
        <translation>匯出班級</translation>
    </message>
    <message>
        <source>Class exported successfully</source>
        <translation>已成功匯出班級</translation>
    </message>
    <message>
        <source>Import Class</source>
        <translation>匯入班級</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>班級資料庫</translation>
    </message>
    <message>
        <source>This class is open in the classroom. Close the class first, then change, export or disable it.</source>
        <translation>此班級正在上課中開啟。請先關閉班級，再進行修改、匯出或停用。</translation>
    </message>
    <message>
        <source>Disable the class &quot;%1&quot;? It is kept with its students but no longer listed here: Sort &gt; Disabled lists it, where it can be enabled again.</source>
        <translation>要停用班級「%1」嗎？班級與學生會保留，但不再列在這裡：「排序 &gt; 已停用」會列出它，並可在那裡再次啟用。</translation>
    </message>
    <message>
        <source>The class could not be exported.</source>
        <translation>無法匯出班級。</translation>
    </message>
    <message>
        <source>The class could not be imported.</source>
        <translation>無法匯入班級。</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; was imported.</source>
        <translation>已匯入班級「%1」。</translation>
    </message>
    <message>
        <source>A class is open in the classroom. Close the class first, then import, export or restore classes.</source>
        <translation>目前有班級正在上課中開啟。請先關閉班級，再匯入、匯出或還原班級。</translation>
    </message>
</context>
<context>
    <name>ClassPanelWidget</name>
    <message>
        <source>No class is open.</source>
        <translation>目前沒有開啟的班級。</translation>
    </message>
    <message>
        <source>Class name : </source>
        <translation>班級名稱：</translation>
    </message>
    <message>
        <source>Switch class</source>
        <translation>切換班級</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Press &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; to choose a class and start teaching.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;按下 &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; 選擇班級以開始教學活動。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassPushImageItem</name>
    <message>
        <source>Push image</source>
        <translation>推送影像</translation>
    </message>
    <message>
        <source>Pushed %1</source>
        <translation>已推送 %1</translation>
    </message>
</context>
<context>
    <name>ClassThumbnailView</name>
    <message>
        <source>Class</source>
        <translation>班級</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; could not be opened: the class network could not start. Another program may be using the class port %2. Close it and choose the class again.</source>
        <translation>無法開啟班級「%1」：班級網路無法啟動。可能有其他程式正在使用班級連接埠 %2。請關閉該程式後再選擇班級一次。</translation>
    </message>
    <message>
        <source>The pushed picture was sent to the students but could not be saved in &quot;%1&quot;. Check that the disk has room and that the folder can be written.</source>
        <translation>推送的影像已傳送給學生，但無法儲存在「%1」。請確認磁碟有空間且資料夾可以寫入。</translation>
    </message>
</context>
<context>
    <name>ClassViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Student tiles</source>
        <translation>學生圖示</translation>
    </message>
    <message numerus="yes">
        <source>%n students online</source>
        <translation>
            <numerusform>%n 位學生在線上</numerusform>
        </translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班級</translation>
    </message>
    <message>
        <source>Pictures that students send cannot be saved (%1). Check that the disk has room and that the folder &quot;%2&quot; can be written.</source>
        <translation>無法儲存學生傳送的圖片（%1）。請確認磁碟有空間且資料夾「%2」可以寫入。</translation>
    </message>
    <message>
        <source>None of the selected students is online: only students online can be praised.</source>
        <translation>選取的學生都不在線上：只能稱讚在線上的學生。</translation>
    </message>
    <message>
        <source>Select the students to praise first: a click on a tile adds it to the selection, a second click removes it.</source>
        <translation>請先選取要稱讚的學生：按一下圖塊即加入選取，再按一下即取消。</translation>
    </message>
    <message>
        <source>A device with the student ID &quot;%1&quot; was refused: no student of this class has that ID. Add the student to the class, or correct the ID set on the device.</source>
        <translation>已拒絕學生 ID 為「%1」的裝置：此班級沒有這個 ID 的學生。請將該學生加入班級，或更正裝置上設定的 ID。</translation>
    </message>
</context>
<context>
    <name>ClassWindows</name>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>The file is not a class package of this kind, or the name is taken already.</source>
        <translation>此檔案不是這種班級套件，或此名稱已被使用。</translation>
    </message>
    <message>
        <source>The file is damaged or is not a class package.</source>
        <translation>檔案已損毀或不是班級套件。</translation>
    </message>
    <message>
        <source>There is not enough free space there.</source>
        <translation>該處的可用空間不足。</translation>
    </message>
    <message>
        <source>A class with this title exists already.</source>
        <translation>已有相同標題的班級。</translation>
    </message>
    <message>
        <source>The cloud storage cannot be reached.</source>
        <translation>無法連線到雲端儲存空間。</translation>
    </message>
    <message>
        <source>Another program holds the class database.</source>
        <translation>其他程式正在使用班級資料庫。</translation>
    </message>
    <message>
        <source>The package could not be read, written or transferred: it may be damaged, the disk full or the connection lost.</source>
        <translation>無法讀取、寫入或傳輸套件：套件可能已損毀、磁碟已滿或連線中斷。</translation>
    </message>
    <message>
        <source>Error code 0x%1.</source>
        <translation>錯誤代碼 0x%1。</translation>
    </message>
</context>
<context>
    <name>CloudStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>You can manage your class information in cloud storage here.</source>
        <translation>您可以在此管理雲端儲存空間中的班級資訊。</translation>
    </message>
    <message>
        <source>Class information</source>
        <translation>班級資訊</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Back up your class information</source>
        <translation>備份您的班級資訊</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>備份...</translation>
    </message>
    <message>
        <source>Export full classes to Dropbox failed!</source>
        <translation>匯出所有班級到 Dropbox 失敗！</translation>
    </message>
    <message>
        <source>Export full classes to Google Drive failed!</source>
        <translation>匯出所有班級到 Google Drive 失敗！</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>還原...</translation>
    </message>
    <message>
        <source>Load backup package from Dropbox failed!</source>
        <translation>從 Dropbox 載入備份套件失敗！</translation>
    </message>
    <message>
        <source>Load backup package from Google Drive failed!</source>
        <translation>從 Google Drive 載入備份套件失敗！</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>備份不存在！</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>還原所有班級失敗！班級資料庫維持原狀。</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>刪除...</translation>
    </message>
    <message>
        <source>Remove backup on Dropbox failed!</source>
        <translation>刪除 Dropbox 上的備份失敗！</translation>
    </message>
    <message>
        <source>Remove backup on Google Drive failed!</source>
        <translation>刪除 Google Drive 上的備份失敗！</translation>
    </message>
    <message>
        <source>The classes were backed up as %1.</source>
        <translation>已將班級備份為 %1。</translation>
    </message>
</context>
<context>
    <name>ComparsionImageItem</name>
    <message>
        <source>Please insert image or 
 camera to compare</source>
        <translation>請插入影像或
攝影機以進行比較</translation>
    </message>
</context>
<context>
    <name>ComparsionView</name>
    <message>
        <source>Side by side panes</source>
        <translation>並排窗格</translation>
    </message>
    <message>
        <source>You can only compare up to 6 items at the same time.</source>
        <translation>最多只能同時比較 6 個項目。</translation>
    </message>
    <message>
        <source>You can only compare up to 6 image files at a time.</source>
        <translation>一次最多只能比較 6 個影像檔。</translation>
    </message>
    <message>
        <source>Dizezi can not be replaced !</source>
        <translation>無法取代 Dizezi！</translation>
    </message>
</context>
<context>
    <name>ComparsionVisionItem</name>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Please select camera source</source>
        <translation>請選擇攝影機來源</translation>
    </message>
</context>
<context>
    <name>CompositeWidget</name>
    <message>
        <source>Recording is still running. Are you sure you want to exit Corvik2?</source>
        <translation>錄影仍在進行中。確定要結束 Corvik2 嗎？</translation>
    </message>
    <message>
        <source>Uploader is still running. Are you sure you want to exit Corvik2?</source>
        <translation>上傳仍在進行中。確定要結束 Corvik2 嗎？</translation>
    </message>
</context>
<context>
    <name>Corvik2Main</name>
    <message>
        <source>Corvik2 cannot start: %1</source>
        <translation>Corvik2 無法啟動：%1</translation>
    </message>
</context>
<context>
    <name>DeleteFolderDialog</name>
    <message>
        <source>Delete Folder &quot;%1&quot;</source>
        <translation>刪除資料夾「%1」</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>刪除資料夾</translation>
    </message>
    <message>
        <source>Cannot remove this folder</source>
        <translation>無法刪除此資料夾</translation>
    </message>
</context>
<context>
    <name>DesktopOpening</name>
    <message>
        <source>No file manager on this computer could open the folder &quot;%1&quot;.</source>
        <translation>這部電腦上沒有檔案管理員能開啟資料夾「%1」。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>這部電腦上沒有程式能開啟「%1」。</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlBase</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>自動調整</translation>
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
        <source>Rotate right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>影像調整</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlBrightness</name>
    <message>
        <source>-40%</source>
        <translation>-40%</translation>
    </message>
    <message>
        <source>-30%</source>
        <translation>-30%</translation>
    </message>
    <message>
        <source>-20%</source>
        <translation>-20%</translation>
    </message>
    <message>
        <source>-10%</source>
        <translation>-10%</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>+10%</source>
        <translation>+10%</translation>
    </message>
    <message>
        <source>+20%</source>
        <translation>+20%</translation>
    </message>
    <message>
        <source>+30%</source>
        <translation>+30%</translation>
    </message>
    <message>
        <source>+40%</source>
        <translation>+40%</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlContrast</name>
    <message>
        <source>-40%</source>
        <translation>-40%</translation>
    </message>
    <message>
        <source>-30%</source>
        <translation>-30%</translation>
    </message>
    <message>
        <source>-20%</source>
        <translation>-20%</translation>
    </message>
    <message>
        <source>-10%</source>
        <translation>-10%</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>+10%</source>
        <translation>+10%</translation>
    </message>
    <message>
        <source>+20%</source>
        <translation>+20%</translation>
    </message>
    <message>
        <source>+30%</source>
        <translation>+30%</translation>
    </message>
    <message>
        <source>+40%</source>
        <translation>+40%</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlEffect</name>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>負片</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>黑白</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlExposure</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlImgAdjustPanel</name>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Manual focus</source>
        <translation>手動對焦</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Straighten image</source>
        <translation>影像校正</translation>
    </message>
    <message>
        <source>Color effect</source>
        <translation>色彩效果</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlManualFocus</name>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlMisc</name>
    <message>
        <source>Text mode</source>
        <translation>文字模式</translation>
    </message>
    <message>
        <source>Motion mode</source>
        <translation>動態模式</translation>
    </message>
    <message>
        <source>Infinite mode</source>
        <translation>無限遠模式</translation>
    </message>
    <message>
        <source>Macro mode</source>
        <translation>微距模式</translation>
    </message>
    <message>
        <source>Microscope mode</source>
        <translation>顯微鏡模式</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlStraighten</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Reset angle</source>
        <translation>重設角度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlWhiteBalance</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>White balance preset 1</source>
        <translation>白平衡預設 1</translation>
    </message>
    <message>
        <source>White balance preset 2</source>
        <translation>白平衡預設 2</translation>
    </message>
    <message>
        <source>White balance preset 3</source>
        <translation>白平衡預設 3</translation>
    </message>
    <message>
        <source>White balance preset 4</source>
        <translation>白平衡預設 4</translation>
    </message>
    <message>
        <source>White balance preset 5</source>
        <translation>白平衡預設 5</translation>
    </message>
</context>
<context>
    <name>DongleProgressWidget</name>
    <message>
        <source>Dongle is starting AP mode</source>
        <translation>無線網卡正在啟動 AP 模式</translation>
    </message>
</context>
<context>
    <name>DropboxTokenRequestDialog</name>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>正在要求權杖...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>要求權杖失敗！</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>已取得權杖！</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>File name cannot include</source>
        <translation>檔名不能包含</translation>
    </message>
</context>
<context>
    <name>FileOperationDialog</name>
    <message>
        <source>%1 (no longer exists)</source>
        <translation>%1（已不存在）</translation>
    </message>
    <message>
        <source>%1 (a folder cannot go into itself)</source>
        <translation>%1（資料夾不能放入自身）</translation>
    </message>
    <message>
        <source>%1 (holds a device, pipe or socket)</source>
        <translation>%1（包含裝置、管道或通訊端）</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>...還有 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstLayerWidget</name>
    <message>
        <source>Auto hide</source>
        <translation>自動隱藏</translation>
    </message>
</context>
<context>
    <name>FolderExplorer</name>
    <message>
        <source>Select folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Upload folder cannot be empty!</source>
        <translation>上傳資料夾不能空白！</translation>
    </message>
    <message>
        <source>Link not shown if non-public folder is selected.</source>
        <translation>若選取非公開資料夾，將不會顯示連結。</translation>
    </message>
</context>
<context>
    <name>GlassEffectOptions</name>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Menu of %1</source>
        <translation>%1 的選單</translation>
    </message>
</context>
<context>
    <name>ImageComparsionWidget</name>
    <message>
        <source>Show tool bar</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>顯示頂端列</translation>
    </message>
    <message>
        <source>You can only compare image files.</source>
        <translation>只能比較影像檔。</translation>
    </message>
</context>
<context>
    <name>ImportStudentDialog</name>
    <message>
        <source>Source file :</source>
        <translation>來源檔案：</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>Choose the source file</source>
        <translation>選擇來源檔案</translation>
    </message>
    <message>
        <source>Click link below to download student sample file.</source>
        <translation>按一下下方連結以下載學生範例檔案。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Student sample.csv</source>
        <translation>學生範例.csv</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>匯入學生</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>The sample file could not be saved as %1.</source>
        <translation>無法將範例檔案儲存為 %1。</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>班級套件</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 檔案</translation>
    </message>
    <message>
        <source>Choose the student list (CSV) or the class package to import first.</source>
        <translation>請先選擇要匯入的學生名單 (CSV) 或班級套件。</translation>
    </message>
</context>
<context>
    <name>ImportStudentIconWidget</name>
    <message>
        <source>Same ID</source>
        <translation>相同 ID</translation>
    </message>
</context>
<context>
    <name>ImportStudentsProfile</name>
    <message>
        <source>Please select students to import into your class database.</source>
        <translation>請選擇要匯入班級資料庫的學生。</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>匯入學生資料</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>學生</translation>
    </message>
    <message>
        <source>Select at least one student!</source>
        <translation>請至少選擇一位學生！</translation>
    </message>
    <message>
        <source>Importing students...</source>
        <translation>正在匯入學生...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 項</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s) imported.</source>
        <translation>
            <numerusform>已匯入 %n 位學生。</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines without a student ID were skipped: %1.</source>
        <translation>已略過沒有學生 ID 的行：%1。</translation>
    </message>
    <message>
        <source>Lines whose student ID is longer than 256 bytes were skipped: %1.</source>
        <translation>已略過學生 ID 超過 256 位元組的行：%1。</translation>
    </message>
    <message>
        <source>Lines that are too long were skipped: %1.</source>
        <translation>已略過過長的行：%1。</translation>
    </message>
    <message>
        <source>These student IDs appear more than once; only their first line was imported: %1.</source>
        <translation>這些學生 ID 出現多次，只匯入了第一行：%1。</translation>
    </message>
    <message>
        <source>No class has these subjects, so nobody joined them: %1.</source>
        <translation>沒有班級有這些科目，因此沒有人加入：%1。</translation>
    </message>
    <message>
        <source>These students could not be written: %1.</source>
        <translation>無法寫入這些學生：%1。</translation>
    </message>
</context>
<context>
    <name>ImportStudentsReplace</name>
    <message>
        <source>The following students&apos; profiles already exist. Please select the students to replace.</source>
        <translation>下列學生的資料已存在。請選擇要取代的學生。</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>匯入學生資料</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>學生</translation>
    </message>
</context>
<context>
    <name>InputIpDialog</name>
    <message>
        <source>Please key the IP for search Padlens</source>
        <translation>請輸入要搜尋 Padlens 的 IP 位址</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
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
        <source>IP Search</source>
        <translation>IP 搜尋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>InsidePanel</name>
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
        <source>Rotate right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>符合螢幕</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>InvaildIpDialog</name>
    <message>
        <source>IP Search</source>
        <translation>IP 搜尋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Not a valid IP address.</source>
        <translation>不是有效的 IP 位址。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The IP to a Successful Search.
 You can select this Padlens in main page now.</source>
        <translation>已透過此 IP 找到 Padlens。
現在可以在主畫面中選取此 Padlens。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
</context>
<context>
    <name>KiruVision</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>關於 Corvik2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>符合螢幕</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Press &quot;ESC&quot; to exit full screen</source>
        <translation>按 &quot;ESC&quot; 鍵離開全螢幕</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班級</translation>
    </message>
    <message>
        <source>Class Management...</source>
        <translation>班級管理...</translation>
    </message>
</context>
<context>
    <name>LocalStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export full classes</source>
        <translation>匯出所有班級</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>本機端</translation>
    </message>
    <message>
        <source>You can import &amp; export your class information in local storage here.</source>
        <translation>您可以在此匯入和匯出本機儲存空間中的班級資訊。</translation>
    </message>
    <message>
        <source>Import full classes</source>
        <translation>匯入所有班級</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>匯入學生</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要取代它嗎？</translation>
    </message>
    <message>
        <source>Export full classes failed!</source>
        <translation>匯出所有班級失敗！</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>There is not enough free space for the package there.</source>
        <translation>該處的可用空間不足以存放此套件。</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Load backup package from local failed!</source>
        <translation>從本機載入備份套件失敗！</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>備份不存在！</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>還原所有班級失敗！班級資料庫維持原狀。</translation>
    </message>
    <message>
        <source>The student list %1 cannot be opened.</source>
        <translation>無法開啟學生名單 %1。</translation>
    </message>
    <message>
        <source>The student list %1 is too large to be a student list.</source>
        <translation>學生名單 %1 過大，不像是學生名單。</translation>
    </message>
    <message>
        <source>The student list %1 is not a text file. Save it as CSV (comma separated values) and try again.</source>
        <translation>學生名單 %1 不是文字檔。請將它儲存為 CSV（逗號分隔值）後再試一次。</translation>
    </message>
    <message>
        <source>The student list %1 cannot be read: the quotes opened in line %2 are never closed.</source>
        <translation>無法讀取學生名單 %1：第 %2 行開啟的引號沒有結束。</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>班級套件</translation>
    </message>
    <message>
        <source>The classes were exported to %1.</source>
        <translation>已將班級匯出至 %1。</translation>
    </message>
    <message>
        <source>No student could be read from the student list %1.</source>
        <translation>無法從學生名單 %1 讀取任何學生。</translation>
    </message>
    <message>
        <source>It holds no line below its header.</source>
        <translation>標題列下方沒有任何資料列。</translation>
    </message>
    <message>
        <source>Each line needs first name, last name and student ID, separated by commas, semicolons or tabs as in the header line.</source>
        <translation>每一列都需要名字、姓氏和學生 ID，並如標題列一樣以逗號、分號或定位字元分隔。</translation>
    </message>
</context>
<context>
    <name>LoginErrorDlg</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please key in your user name and        password.</source>
        <translation>請輸入您的使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>UserName :</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation>保持登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source> login</source>
        <translation> 登入</translation>
    </message>
    <message>
        <source>The server address is not valid. Type the server&apos;s name or address, a colon and a port number if needed (for example ftp.school.example:21).</source>
        <translation>伺服器位址無效。請輸入伺服器名稱或位址，必要時再加上冒號和連接埠號碼（例如 ftp.school.example:21）。</translation>
    </message>
</context>
<context>
    <name>MEBaseThumbnailView</name>
    <message>
        <source>Thumbnails</source>
        <translation>縮圖</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MEBaseViewWidget</name>
    <message>
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
</context>
<context>
    <name>MEPopupMessageCenter</name>
    <message>
        <source>File name cannot contain following characters:</source>
        <translation>檔名不能包含下列字元：</translation>
    </message>
    <message>
        <source>Unable to delete file.
This file may be read-only or in use.</source>
        <translation>無法刪除檔案。
此檔案可能是唯讀或正在使用中。</translation>
    </message>
    <message>
        <source>This file is in upload queue.</source>
        <translation>此檔案已在上傳佇列中。</translation>
    </message>
    <message>
        <source>Unable to delete folder</source>
        <translation>無法刪除資料夾</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>The file is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>此檔案正由其他人或程式使用中。
請關閉可能正在使用它的程式，然後再試一次。</translation>
    </message>
    <message>
        <source>The folder is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>此資料夾正由其他人或程式使用中。
請關閉可能正在使用它的程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>存取被拒。</translation>
    </message>
    <message>
        <source>You cannot upload an image file to YouTube.</source>
        <translation>無法將圖片檔上傳到 YouTube。</translation>
    </message>
    <message>
        <source>You can only compare image file</source>
        <translation>只能比較圖片檔</translation>
    </message>
    <message>
        <source>Selected file type cannot be uploaded</source>
        <translation>無法上傳所選的檔案類型</translation>
    </message>
    <message>
        <source>A file name, its extension included, may be at most 255 bytes long: 255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or Japanese characters.</source>
        <translation>檔案名稱（含副檔名）最多 255 個位元組：即 255 個拉丁字母或數字、127 個西里爾字母，或 85 個中文或日文字元。</translation>
    </message>
</context>
<context>
    <name>MEViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>These items were not taken:</source>
        <translation>下列項目未加入：</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>...還有 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MajorControlPanel</name>
    <message>
        <source>Camera controls</source>
        <translation>攝影機控制</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Presentation tools</source>
        <translation>簡報工具</translation>
    </message>
    <message>
        <source>Widget mode</source>
        <translation>小工具模式</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
</context>
<context>
    <name>MediaLibraryWidget</name>
    <message>
        <source>Compare images</source>
        <translation>比較影像</translation>
    </message>
    <message>
        <source>Upload media</source>
        <translation>上傳媒體</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Open upload manager</source>
        <translation>開啟上傳管理員</translation>
    </message>
    <message>
        <source>Class online information</source>
        <translation>班級線上資訊</translation>
    </message>
    <message>
        <source>Class management</source>
        <translation>班級管理</translation>
    </message>
    <message>
        <source>Class logout</source>
        <translation>登出班級</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班級</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Open in the file manager</source>
        <translation>在檔案管理員中開啟</translation>
    </message>
</context>
<context>
    <name>MicrophoneChooser</name>
    <message>
        <source>No microphone found</source>
        <translation>找不到麥克風</translation>
    </message>
</context>
<context>
    <name>ModeCapture</name>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>無法存取目的地資料夾，無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>磁碟已滿，無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image because the capture file name cannot be used.</source>
        <translation>無法使用擷取檔名，無法儲存影像。</translation>
    </message>
    <message>
        <source>Cannot save image because the file could not be written.</source>
        <translation>無法寫入檔案，無法儲存影像。</translation>
    </message>
</context>
<context>
    <name>MoveFolderDialog</name>
    <message>
        <source>Copy files</source>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>移動檔案</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot;</source>
        <translation>複製「%1」</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot;</source>
        <translation>移動「%1」</translation>
    </message>
    <message>
        <source>Move folder</source>
        <translation>移動資料夾</translation>
    </message>
    <message>
        <source>Cannot move this folder</source>
        <translation>無法移動此資料夾</translation>
    </message>
    <message>
        <source>Copy folder</source>
        <translation>複製資料夾</translation>
    </message>
    <message>
        <source>Cannot copy this folder</source>
        <translation>無法複製此資料夾</translation>
    </message>
</context>
<context>
    <name>MyFavoriteCheckBox</name>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>正在使用中，無法從「我的 Padlens」中移除。</translation>
    </message>
</context>
<context>
    <name>NamingPage</name>
    <message>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: it is not available or files cannot be saved in it. The previous folder is kept.</source>
        <translation>無法使用資料夾「%1」：資料夾無法存取或無法在其中儲存檔案。將保留先前的資料夾。</translation>
    </message>
</context>
<context>
    <name>NetworkErrorDlg</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Network error !</source>
        <translation>網路錯誤！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NetworkSetting</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Subnet :</source>
        <translation>子網路：</translation>
    </message>
    <message>
        <source>DocCam IP address range :</source>
        <translation>實物攝影機 IP 位址範圍：</translation>
    </message>
    <message>
        <source>First number of the camera address</source>
        <translation>攝影機位址的第一個數字</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Channel :</source>
        <translation>頻道：</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Second number of the camera address</source>
        <translation>攝影機位址的第二個數字</translation>
    </message>
    <message>
        <source>Third number of the camera address</source>
        <translation>攝影機位址的第三個數字</translation>
    </message>
    <message>
        <source>Fourth number of the camera address</source>
        <translation>攝影機位址的第四個數字</translation>
    </message>
    <message>
        <source>The first number of the camera address</source>
        <translation>攝影機位址的第一個數字</translation>
    </message>
    <message>
        <source>The second number of the camera address</source>
        <translation>攝影機位址的第二個數字</translation>
    </message>
    <message>
        <source>The third number of the camera address</source>
        <translation>攝影機位址的第三個數字</translation>
    </message>
    <message>
        <source>The fourth number of the camera address</source>
        <translation>攝影機位址的第四個數字</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 255.</source>
        <translation>%1必須是 0 到 255 之間的整數。</translation>
    </message>
    <message>
        <source>The camera address cannot be 0.0.0.0.</source>
        <translation>攝影機位址不能是 0.0.0.0。</translation>
    </message>
    <message>
        <source>%1 must be %2 or less, so that the %3 camera addresses end at 255.</source>
        <translation>%1必須小於或等於 %2，%3 個攝影機位址才能在 255 以內。</translation>
    </message>
    <message>
        <source>Choose a channel from 1 to 11.</source>
        <translation>請選擇 1 到 11 的頻道。</translation>
    </message>
    <message>
        <source>The subnet mask of the dongle is not usable; read the dongle&apos;s configuration again.</source>
        <translation>無線網卡的子網路遮罩無法使用，請重新讀取無線網卡的設定。</translation>
    </message>
</context>
<context>
    <name>OverlappedWidget</name>
    <message>
        <source>Unable to save image because the destination directory does not exist or disk space is full.</source>
        <translation>目的地資料夾不存在或磁碟空間已滿，無法儲存影像。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because the OCR runtime cannot be initialized.</source>
        <translation>無法初始化 OCR 執行環境，無法啟動文字轉語音。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is no camera picture.</source>
        <translation>沒有攝影機影像，無法啟動文字轉語音。</translation>
    </message>
    <message>
        <source>There is not enough memory to run Text-to-Speech.</source>
        <translation>記憶體不足，無法執行文字轉語音。</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Recognizing...</source>
        <translation>辨識中...</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is error reported from the OCR runtime.</source>
        <translation>OCR 執行環境回報錯誤，無法啟動文字轉語音。</translation>
    </message>
    <message>
        <source>No text was found in the picture.</source>
        <translation>在影像中找不到文字。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because another Text-to-Speech is running.</source>
        <translation>另一個文字轉語音正在執行，無法啟動文字轉語音。</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>即時影像</translation>
    </message>
</context>
<context>
    <name>PadlensPage</name>
    <message>
        <source>Camera Name</source>
        <translation>攝影機名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>我的 Padlens</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>My Padlens: %1</source>
        <translation>我的 Padlens：%1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>已標記</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>未標記</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>The configuration tool &quot;%1&quot; could not be started. It may not be installed.</source>
        <translation>無法啟動設定工具「%1」，可能尚未安裝。</translation>
    </message>
</context>
<context>
    <name>PanelWidget</name>
    <message>
        <source>Back</source>
        <translation>上一層</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found. If it is on a removable drive, connect the drive.</source>
        <translation>找不到資料夾「%1」。如果它位於卸除式磁碟上，請連接該磁碟。</translation>
    </message>
</context>
<context>
    <name>PassThroughOverlay</name>
    <message>
        <source>Not transparent</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Semi transparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PipBarPanel</name>
    <message>
        <source>Close PIP toolbar</source>
        <translation>關閉子母畫面工具列</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>移至左下角</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>移至右上角</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>移至右下角</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>移至左上角</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大視窗</translation>
    </message>
</context>
<context>
    <name>PipWidget</name>
    <message>
        <source>Reduce</source>
        <translation>縮小視窗</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大視窗</translation>
    </message>
</context>
<context>
    <name>PushImageProgressBar</name>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Undo Move</source>
        <translation>復原移動</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>Undo Freehand</source>
        <translation>復原手繪</translation>
    </message>
    <message>
        <source>Undo Line</source>
        <translation>復原直線</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>復原插入影像檔</translation>
    </message>
    <message>
        <source>Undo Shape</source>
        <translation>復原形狀</translation>
    </message>
    <message>
        <source>Undo Text</source>
        <translation>復原文字</translation>
    </message>
    <message>
        <source>Undo Highlighter</source>
        <translation>復原螢光筆</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>復原刪除</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>Insufficient memory.</source>
        <translation>記憶體不足。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undo Eraser</source>
        <translation>復原橡皮擦</translation>
    </message>
    <message>
        <source>Unable to read due to invalid format.</source>
        <translation>格式無效，無法讀取。</translation>
    </message>
    <message>
        <source>Unable to read corrupted data.</source>
        <translation>無法讀取已損毀的資料。</translation>
    </message>
    <message>
        <source>File name cannot contain the following characters:</source>
        <translation>檔名不能包含下列字元：</translation>
    </message>
</context>
<context>
    <name>RecordCtrlBase</name>
    <message>
        <source>Record</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Mute voice</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Unmute voice</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Warning: The recording quality is reduced because HQ continuous capture is running.</source>
        <translation>警告：高畫質連續擷取進行中，錄影畫質已降低。</translation>
    </message>
    <message>
        <source>The recording has stopped because the camera is no longer available.</source>
        <translation>攝影機已無法使用，錄影已停止。</translation>
    </message>
    <message>
        <source>Screen recording is not available because the recorder program &quot;%1&quot; cannot be started.</source>
        <translation>無法啟動錄影程式「%1」，因此無法使用螢幕錄影。</translation>
    </message>
</context>
<context>
    <name>RollCallDialog</name>
    <message>
        <source>Class online information</source>
        <translation>班級線上資訊</translation>
    </message>
    <message>
        <source>No class is open.</source>
        <translation>目前沒有開啟的班級。</translation>
    </message>
    <message>
        <source>Class Name : </source>
        <translation>班級名稱：</translation>
    </message>
    <message>
        <source>Teacher Name : </source>
        <translation>教師姓名：</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
</context>
<context>
    <name>RollCallDialogImpl</name>
    <message>
        <source>Class online information</source>
        <translation>班級線上資訊</translation>
    </message>
</context>
<context>
    <name>RollCallStudentView</name>
    <message>
        <source>Teacher Name</source>
        <translation>教師姓名</translation>
    </message>
</context>
<context>
    <name>RollCallStudentWidget</name>
    <message>
        <source>Student tiles</source>
        <translation>學生圖示</translation>
    </message>
</context>
<context>
    <name>RowListView</name>
    <message>
        <source>Scroll</source>
        <translation>捲動</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Upload schedule</source>
        <translation>上傳排程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>When to upload?</source>
        <translation>何時上傳？</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SearchPanelWidget</name>
    <message>
        <source>Search keyword</source>
        <translation>搜尋關鍵字</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>搜尋中</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source> %1 photo</source>
        <translation> %1 張相片</translation>
    </message>
    <message>
        <source> %1 photos</source>
        <translation> %1 張相片</translation>
    </message>
    <message>
        <source> %1 video</source>
        <translation> %1 部視訊</translation>
    </message>
    <message>
        <source> %1 videos</source>
        <translation> %1 部視訊</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Search result: %1</source>
        <translation>搜尋結果：%1</translation>
    </message>
</context>
<context>
    <name>SelectCamPanel</name>
    <message>
        <source>Doc Camera</source>
        <translation>實物攝影機</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>All wireless cameras</source>
        <translation>所有無線攝影機</translation>
    </message>
    <message>
        <source>My wireless cameras</source>
        <translation>我的無線攝影機</translation>
    </message>
</context>
<context>
    <name>SelectClass</name>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a class</source>
        <translation>選擇班級</translation>
    </message>
</context>
<context>
    <name>SelectDateMenu</name>
    <message>
        <source>1 week  </source>
        <translation>1 週  </translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>1 month  </source>
        <translation>1 個月  </translation>
    </message>
    <message>
        <source>months</source>
        <translation>個月</translation>
    </message>
</context>
<context>
    <name>SelectFromClassDialog</name>
    <message>
        <source>From other classes</source>
        <translation>從其他班級</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>You can select students from other classes to add to this class.</source>
        <translation>您可以從其他班級選取學生加入此班級。</translation>
    </message>
    <message>
        <source>From class</source>
        <translation>來源班級</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>學生</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>所有學生</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Corvik2 Options</source>
        <translation>Corvik2 選項</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source> Personalize your document camera captured image</source>
        <translation> 自訂實物攝影機擷取的影像</translation>
    </message>
    <message>
        <source>Use this prefix in filename:</source>
        <translation>檔名使用此前置字串：</translation>
    </message>
    <message>
        <source>The prefix cannot contain any of the following characters: \ / : * ? &quot; &lt; &gt; | </source>
        <translation>前置字串不能包含下列任何字元：\ / : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Use this suffix in filename:</source>
        <translation>檔名使用此後置字串：</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>範例：</translation>
    </message>
    <message>
        <source>Default file location:</source>
        <translation>預設檔案位置：</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>檔案格式：</translation>
    </message>
    <message>
        <source>Always save captured image in hard disk</source>
        <translation>一律將擷取的影像儲存到硬碟</translation>
    </message>
    <message>
        <source>Open captured image with default image viewer</source>
        <translation>以預設的影像檢視器開啟擷取的影像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source> Personalize your document camera recorded video</source>
        <translation> 自訂實物攝影機錄製的視訊</translation>
    </message>
    <message>
        <source>Video quality:</source>
        <translation>視訊品質：</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>麥克風：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Open recorded video with default media player</source>
        <translation>以預設的媒體播放器開啟錄製的視訊</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>文字轉語音</translation>
    </message>
    <message>
        <source> Customize Text to Speech properties</source>
        <translation> 自訂文字轉語音內容</translation>
    </message>
    <message>
        <source>Choose the voice you want to hear from Text to Speech:</source>
        <translation>選擇文字轉語音要使用的聲音：</translation>
    </message>
    <message>
        <source>Use the following text to preview the voice:</source>
        <translation>使用下列文字預覽聲音：</translation>
    </message>
    <message>
        <source>Preview Voice</source>
        <translation>預覽聲音</translation>
    </message>
    <message>
        <source>Voice speed:</source>
        <translation>語速：</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source> Medium </source>
        <translation> 中 </translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Image process</source>
        <translation>影像處理</translation>
    </message>
    <message>
        <source> Select the functions you want to use in image process</source>
        <translation> 選擇影像處理要使用的功能</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>  Straighten image</source>
        <translation>  影像校正</translation>
    </message>
    <message>
        <source>  White balance</source>
        <translation>  白平衡</translation>
    </message>
    <message>
        <source>  Exposure</source>
        <translation>  曝光</translation>
    </message>
    <message>
        <source>  Contrast</source>
        <translation>  對比</translation>
    </message>
    <message>
        <source>Text mode adjust</source>
        <translation>文字模式調整</translation>
    </message>
    <message>
        <source>  Noise reduction</source>
        <translation>  降低雜訊</translation>
    </message>
    <message>
        <source>Padlens</source>
        <translation>Padlens</translation>
    </message>
    <message>
        <source>Padlens settings</source>
        <translation>Padlens 設定</translation>
    </message>
    <message>
        <source>Choose type of WirelessCam:</source>
        <translation>選擇無線攝影機類型：</translation>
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
        <source>Can not detect any Padlens.</source>
        <translation>偵測不到任何 Padlens。</translation>
    </message>
    <message>
        <source>IP search for WirelessCam :</source>
        <translation>以 IP 搜尋無線攝影機：</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP search for WirelessCam</source>
        <translation>以 IP 搜尋無線攝影機</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>閃爍頻率：</translation>
    </message>
    <message>
        <source>  50Hz</source>
        <translation>  50Hz</translation>
    </message>
    <message>
        <source>  60Hz</source>
        <translation>  60Hz</translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network : </source>
        <translation>將 Padlens 加入 Wi-Fi 網路：</translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network</source>
        <translation>將 Padlens 加入 Wi-Fi 網路</translation>
    </message>
    <message>
        <source>Advanced setting: </source>
        <translation>進階設定：</translation>
    </message>
    <message>
        <source>Advanced setting</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting :     </source>
        <translation>無線攝影機位元速率設定：     </translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting</source>
        <translation>無線攝影機位元速率設定</translation>
    </message>
    <message>
        <source>0.16 mbps</source>
        <translation>0.16 Mbps</translation>
    </message>
    <message>
        <source>4.8 mbps</source>
        <translation>4.8 Mbps</translation>
    </message>
    <message>
        <source>Always check if there is a new Padlens firmware for update.</source>
        <translation>一律檢查是否有新的 Padlens 韌體更新。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source> Configure your login Information</source>
        <translation> 設定您的登入資訊</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Google Drive account</source>
        <translation>Google Drive 帳戶</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Link Google Drive</source>
        <translation>連結 Google Drive</translation>
    </message>
    <message>
        <source>Google Drive folder</source>
        <translation>Google Drive 資料夾</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTube user name</source>
        <translation>YouTube 使用者名稱</translation>
    </message>
    <message>
        <source>YouTube password</source>
        <translation>YouTube 密碼</translation>
    </message>
    <message>
        <source>Clear YouTube information</source>
        <translation>清除 YouTube 資訊</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account</source>
        <translation>Dropbox 帳戶</translation>
    </message>
    <message>
        <source>Link Dropbox</source>
        <translation>連結 Dropbox</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Facebook account</source>
        <translation>Facebook 帳戶</translation>
    </message>
    <message>
        <source>Link Facebook</source>
        <translation>連結 Facebook</translation>
    </message>
    <message>
        <source>Facebook folder</source>
        <translation>Facebook 資料夾</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google 相簿</translation>
    </message>
    <message>
        <source>Google Photos user name</source>
        <translation>Google 相簿 使用者名稱</translation>
    </message>
    <message>
        <source>Google Photos password</source>
        <translation>Google 相簿 密碼</translation>
    </message>
    <message>
        <source>Clear Google Photos information</source>
        <translation>清除 Google 相簿 資訊</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP user name</source>
        <translation>FTP 使用者名稱</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP 密碼</translation>
    </message>
    <message>
        <source>Clear FTP information</source>
        <translation>清除 FTP 資訊</translation>
    </message>
    <message>
        <source>FTP folder</source>
        <translation>FTP 資料夾</translation>
    </message>
    <message>
        <source>FTP address :</source>
        <translation>FTP 位址：</translation>
    </message>
    <message>
        <source>FTP address</source>
        <translation>FTP 位址</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>驗證</translation>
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
        <source>Unlink</source>
        <translation>取消連結</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>Unlink Dropbox</source>
        <translation>取消連結 Dropbox</translation>
    </message>
    <message>
        <source>Unlink Facebook</source>
        <translation>取消連結 Facebook</translation>
    </message>
    <message>
        <source>Unlink Google Drive</source>
        <translation>取消連結 Google Drive</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>You have selected %1 as the default voice.</source>
        <translation>您已選擇 %1 作為預設聲音。</translation>
    </message>
</context>
<context>
    <name>SpeechView</name>
    <message>
        <source>Please be sure the text in the image are not smaller than the reference text for better recognition accuracy.</source>
        <translation>為提高辨識準確度，請確認影像中的文字不小於參考文字。</translation>
    </message>
    <message>
        <source>Please be sure the texts in image are not smaller than reference text for reasonable accuracy.</source>
        <translation>請確認影像中的文字不小於參考文字，以確保辨識準確度。</translation>
    </message>
</context>
<context>
    <name>SpotlightWidget</name>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
</context>
<context>
    <name>StagePanel</name>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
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
        <source>High quality capture</source>
        <translation>高畫質擷取</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>區域擷取</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>連續擷取</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>全螢幕文字轉語音</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>區域文字轉語音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>文字轉語音</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>遮幕</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
    <name>StoragePage</name>
    <message>
        <source>Restoring replaces the classes, the students and the teacher&apos;s profile in the class database with those of the backup. Do you want to restore it?</source>
        <translation>還原會以備份的內容取代班級資料庫中的班級、學生與教師資料。要還原嗎？</translation>
    </message>
    <message>
        <source>The classes were restored from the backup.</source>
        <translation>已從備份還原班級。</translation>
    </message>
</context>
<context>
    <name>StorageSetting</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Log in to your storage with one of these choices.</source>
        <translation>您可以透過下列選項登入您的儲存空間。</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲端</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>本機端</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Validate...</source>
        <translation>驗證中...</translation>
    </message>
    <message>
        <source>Validation failed.</source>
        <translation>驗證失敗</translation>
    </message>
</context>
<context>
    <name>StudentIconWidget</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>StudentInfoDialog</name>
    <message>
        <source>Student Profile</source>
        <translation>學生資料</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>按一下以選擇相片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>名字&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>姓氏&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* 表示必填欄位</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Student ID&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>學號&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>學號</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Parent Name :</source>
        <translation>家長姓名：</translation>
    </message>
    <message>
        <source>Parent name</source>
        <translation>家長姓名</translation>
    </message>
    <message>
        <source>Parent Phone :</source>
        <translation>家長電話：</translation>
    </message>
    <message>
        <source>Parent phone</source>
        <translation>家長電話</translation>
    </message>
    <message>
        <source>Parent Email :</source>
        <translation>家長電子郵件：</translation>
    </message>
    <message>
        <source>Parent email</source>
        <translation>家長電子郵件</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>名字欄位不能空白。</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>姓氏欄位不能空白。</translation>
    </message>
    <message>
        <source>Student ID field cannot be empty.</source>
        <translation>學號欄位不能空白。</translation>
    </message>
    <message>
        <source>A student with this Student ID already exists.</source>
        <translation>學號已存在</translation>
    </message>
    <message>
        <source>Unable to modify student id.</source>
        <translation>無法修改學號。</translation>
    </message>
    <message>
        <source>A student with the same Student ID already exists. Please use another value.</source>
        <translation>已有相同學號的學生。請使用其他學號。</translation>
    </message>
    <message>
        <source>Unable to modify student profile.</source>
        <translation>無法修改學生資料。</translation>
    </message>
    <message>
        <source>Unable to add a new student.</source>
        <translation>無法新增學生。</translation>
    </message>
    <message>
        <source>Unable to add a new student to class.</source>
        <translation>無法將新學生加入班級。</translation>
    </message>
</context>
<context>
    <name>StudentInformation</name>
    <message>
        <source>Student</source>
        <translation>學生</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>學號：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
</context>
<context>
    <name>StudentPhotoDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Set profile picture</source>
        <translation>設定個人相片</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>The chosen file is not a picture.</source>
        <translation>選擇的檔案不是圖片。</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
</context>
<context>
    <name>TTSBaseCtrl</name>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>全螢幕文字轉語音</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>區域文字轉語音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
</context>
<context>
    <name>TTSCtrlOptions</name>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>凸透鏡</translation>
    </message>
</context>
<context>
    <name>TeachToolCtrlBase</name>
    <message>
        <source>Text to speech</source>
        <translation>文字轉語音</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>遮幕</translation>
    </message>
</context>
<context>
    <name>TeacherInfoDialog</name>
    <message>
        <source>Email :</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>按一下以選擇相片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Teacher Profile</source>
        <translation>教師資料</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>* Indicates mandatory fields</source>
        <translation>* 表示必填欄位</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>名字&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>姓氏&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>名字欄位不能空白。</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>姓氏欄位不能空白。</translation>
    </message>
    <message>
        <source>Unable to save the teacher profile.</source>
        <translation>無法儲存教師資料。</translation>
    </message>
</context>
<context>
    <name>TuningPage</name>
    <message>
        <source>%1 mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>UQScrollArea</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直捲軸</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平捲軸</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>A new Padlens update is available!</source>
        <translation>有新的 Padlens 更新！</translation>
    </message>
    <message>
        <source>There is a new Padlens firmware update available now.
Please contact your IT staff to update your Padlens.</source>
        <translation>現在有新的 Padlens 韌體更新。
請聯絡您的 IT 人員更新 Padlens。</translation>
    </message>
    <message>
        <source>Always check if there is Padlens update at startup.</source>
        <translation>啟動時一律檢查是否有 Padlens 更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UploadCreatePath</name>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>New folder name :</source>
        <translation>新資料夾名稱：</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>新資料夾名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A folder name cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot hold &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>資料夾名稱不能空白、不能是「.」或「..」，也不能包含「/」、「\」或控制字元。</translation>
    </message>
</context>
<context>
    <name>UploadItem</name>
    <message>
        <source>Title :</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>關鍵字：</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>從清單中移除</translation>
    </message>
</context>
<context>
    <name>UploadMainWidget</name>
    <message>
        <source>Select folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Your account :</source>
        <translation>您的帳戶：</translation>
    </message>
    <message>
        <source>Folder :</source>
        <translation>資料夾：</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>關鍵字：</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>權限：</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>檔案遺失</translation>
    </message>
    <message>
        <source>Upload to YouTube</source>
        <translation>上傳到 YouTube</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>上傳到 Facebook</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>上傳到 Dropbox</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>上傳到 Google 相簿</translation>
    </message>
    <message>
        <source>Upload to Ftp</source>
        <translation>上傳到 FTP</translation>
    </message>
    <message>
        <source>Upload to Google Drive</source>
        <translation>上傳到 Google Drive</translation>
    </message>
    <message>
        <source>Title cannot be empty.</source>
        <translation>標題不能空白。</translation>
    </message>
    <message>
        <source>Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened.</source>
        <translation>部分標題、說明或關鍵字超過 YouTube 的上限，將會縮短。</translation>
    </message>
    <message>
        <source>The video %1 could not be prepared for uploading.</source>
        <translation>無法準備上傳視訊 %1。</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Corvik2 does not have permission to upload files to your account. Do you want to grant permission to Corvik2?</source>
        <translation>Corvik2 沒有將檔案上傳到您帳戶的權限。要授權給 Corvik2 嗎？</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. The account serves this session only.</source>
        <translation>此電腦沒有金鑰圈，無法記住密碼。此帳戶僅供本次工作階段使用。</translation>
    </message>
</context>
<context>
    <name>UploadManager</name>
    <message>
        <source>Upload Manager</source>
        <translation>上傳管理員</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google 相簿</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
</context>
<context>
    <name>UploadManagerItem</name>
    <message>
        <source>Filename :</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>分割中</translation>
    </message>
    <message>
        <source>Sign in to %1 again</source>
        <translation>請重新登入 %1</translation>
    </message>
</context>
<context>
    <name>UploadPopupWidget</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google 相簿</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>Google Drive</translation>
    </message>
</context>
<context>
    <name>UpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並排</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>實物攝影機</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>推送影像</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>Rearrange window</source>
        <translation>重新排列視窗</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Number of cameras</source>
        <translation>攝影機數量</translation>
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
        <source>Which camera will you want to replace?</source>
        <translation>要取代哪一台攝影機？</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>次要</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>無攝影機</translation>
    </message>
    <message>
        <source>1 camera</source>
        <translation>1 台攝影機</translation>
    </message>
    <message>
        <source>2 cameras</source>
        <translation>2 台攝影機</translation>
    </message>
    <message>
        <source>3 cameras</source>
        <translation>3 台攝影機</translation>
    </message>
</context>
<context>
    <name>ValidationAndResultDlg</name>
    <message>
        <source>Validating...</source>
        <translation>驗證中...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The user name or password is incorrect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;使用者名稱或密碼不正確。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;YouTube access cannot user account with &apos;@&apos;!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;YouTube 存取不能使用含有「@」的帳戶！&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The web service is currently unreachable.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;目前無法連上網路服務。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Cannot connect to the web service.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;無法連線到網路服務。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The Internet is currently disconnected.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;目前未連線到網際網路。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The network access has timed out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;網路存取逾時。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Network protocol error. Please contact technical support.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;網路通訊協定錯誤。請聯絡技術支援人員。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Authorization failed.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;授權失敗。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Too many attempts have been made. Please try again later.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;嘗試次數過多，請稍後再試。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This linked account does not have enough privilege!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;此連結的帳戶權限不足！&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This site is not set up on this computer.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;此電腦尚未設定此網站。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;An unknown error has occurred with the network.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;網路發生不明錯誤。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Validated Successfully</source>
        <translation>驗證成功</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to the site again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;請重新登入網站：上傳權限已被撤銷或已過期。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to %1 again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;請重新登入 %1：上傳權限已被撤銷或已過期。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VelorClassManagement</name>
    <message>
        <source>Students</source>
        <translation>學生</translation>
    </message>
    <message>
        <source>Add student</source>
        <translation>新增學生</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>過去一週</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>過去一個月</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>所有學生</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>學號</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>From other classes</source>
        <translation>從其他班級</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this student?</source>
        <translation>確定要刪除此學生嗎？</translation>
    </message>
    <message>
        <source>Select destination class to duplicate student.</source>
        <translation>請選擇要複製學生的目的地班級。</translation>
    </message>
    <message>
        <source>Select destination class to move student.</source>
        <translation>請選擇要移動學生的目的地班級。</translation>
    </message>
    <message>
        <source>Failed to duplicate the student.</source>
        <translation>複製學生失敗。</translation>
    </message>
    <message>
        <source>Unable to move student because the Student ID does not exist.</source>
        <translation>學號不存在，無法移動學生。</translation>
    </message>
    <message>
        <source>Failed to join student.</source>
        <translation>加入學生失敗。</translation>
    </message>
    <message>
        <source>Failed to remove class student.</source>
        <translation>從班級移除學生失敗。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>VelorRecorder</name>
    <message>
        <source>The directory does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>存取遭拒。</translation>
    </message>
    <message>
        <source>There is not enough disk space.</source>
        <translation>磁碟空間不足。</translation>
    </message>
    <message>
        <source>Unable to record video because the required codec is missing.</source>
        <translation>缺少所需的編解碼器，無法錄影。</translation>
    </message>
    <message>
        <source>Unable to record video because a part of the program is missing: %1</source>
        <translation>程式缺少一個元件，無法錄影：%1</translation>
    </message>
    <message>
        <source>The recording has stopped because the recorded video has reached the maximum size.</source>
        <translation>錄影檔已達大小上限，錄影已停止。</translation>
    </message>
    <message>
        <source>The recording has stopped because of an error.</source>
        <translation>發生錯誤，錄影已停止。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>無法開始錄影。</translation>
    </message>
</context>
<context>
    <name>VelorTitleWidget</name>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>連線到</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>About Corvik2...</source>
        <translation>關於 Corvik2...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>符合螢幕</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ViewerBarPanel</name>
    <message>
        <source>Media Library</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並排</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>實物攝影機</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>推送影像</translation>
    </message>
    <message>
        <source>PIP mode</source>
        <translation>子母畫面模式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>符合螢幕</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Normal screen</source>
        <translation>一般畫面</translation>
    </message>
</context>
<context>
    <name>VisionMainImpl</name>
    <message>
        <source>Usb bandwidth is not sufficient at the moment.</source>
        <translation>目前 USB 頻寬不足。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>輸入 Padlens 存取密碼</translation>
    </message>
    <message>
        <source>Please enter the access password for this Padlens:</source>
        <translation>請輸入此 Padlens 的存取密碼：</translation>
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
    <name>WaitValidateDialog</name>
    <message>
        <source>Dropbox upload</source>
        <translation>Dropbox 上傳</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Before you start to upload your documents, please make sure that you have logged into the dropbox account in your web browser.</source>
        <translation>開始上傳文件之前，請確認您已在網頁瀏覽器中登入 Dropbox 帳戶。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WbAnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>選取視窗</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>選取物件</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>全螢幕錄影</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>全螢幕擷取</translation>
    </message>
</context>
<context>
    <name>WbAnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>選擇色彩...</translation>
    </message>
</context>
<context>
    <name>WbAnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>中線</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>雙箭頭</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>虛線</translation>
    </message>
</context>
<context>
    <name>WbAnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>圓形外框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>矩形外框</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>橢圓形外框</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形外框</translation>
    </message>
</context>
<context>
    <name>WbAnnotationText</name>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
</context>
<context>
    <name>WbUpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並排</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>實物攝影機</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>推送影像</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>新增頁面</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
</context>
<context>
    <name>WebSignIn</name>
    <message>
        <source>Sign-in was cancelled. You can close this tab.</source>
        <translation>登入已取消。您可以關閉此分頁。</translation>
    </message>
    <message>
        <source>You can close this tab.</source>
        <translation>您可以關閉此分頁。</translation>
    </message>
</context>
<context>
    <name>WhiteboardWidget</name>
    <message>
        <source>Whiteboard page</source>
        <translation>白板頁面</translation>
    </message>
    <message>
        <source>Show tool bar</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>顯示頂端列</translation>
    </message>
    <message>
        <source>You can only drag image files.</source>
        <translation>只能拖曳影像檔。</translation>
    </message>
</context>
</TS>
