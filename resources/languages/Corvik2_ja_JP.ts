<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>Corvik2 について</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直スクロールバー</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlColor</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>色を選択...</translation>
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
        <translation>太線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>両矢印</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>点線</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlShape</name>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>円の輪郭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>四角形の輪郭</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>楕円の輪郭</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形の輪郭</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlText</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
</context>
<context>
    <name>AnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>ウィンドウを選択</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>オブジェクトを選択</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>全画面録画</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>全画面キャプチャ</translation>
    </message>
</context>
<context>
    <name>AnnotationBaseCtrl</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>AnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>色を選択...</translation>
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
        <translation>太線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>両矢印</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>点線</translation>
    </message>
</context>
<context>
    <name>AnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>円の輪郭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>四角形の輪郭</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>楕円の輪郭</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形の輪郭</translation>
    </message>
</context>
<context>
    <name>AnnotationText</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
</context>
<context>
    <name>BulgeEffectOptions</name>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>倍率</translation>
    </message>
</context>
<context>
    <name>CanvasEditor</name>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>画像ファイルの挿入を元に戻す</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>削除を元に戻す</translation>
    </message>
    <message>
        <source>Undo Clear All</source>
        <translation>すべて消去を元に戻す</translation>
    </message>
</context>
<context>
    <name>CapCtrlContinue</name>
    <message>
        <source>Start or stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Warning: The recording will pause for a split second each time the HQ capture feature is triggered</source>
        <translation>警告: 高画質キャプチャが実行されるたびに、録画が一瞬停止します</translation>
    </message>
    <message>
        <source>capture is started.</source>
        <translation>キャプチャを開始しました。</translation>
    </message>
</context>
<context>
    <name>CaptureBaseCtrl</name>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>High quality capture</source>
        <translation>高画質キャプチャ</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>範囲キャプチャ</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>連続キャプチャ</translation>
    </message>
</context>
<context>
    <name>ClassFolderItem</name>
    <message>
        <source>Class document</source>
        <translation>クラスの資料</translation>
    </message>
</context>
<context>
    <name>ClassIconView</name>
    <message>
        <source>All students</source>
        <translation>すべての生徒</translation>
    </message>
</context>
<context>
    <name>ClassIconWidget</name>
    <message>
        <source>Class Information</source>
        <translation>クラス情報</translation>
    </message>
    <message>
        <source>Edit Students</source>
        <translation>生徒を編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
</context>
<context>
    <name>ClassInfoDialog</name>
    <message>
        <source>Title&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>タイトル&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Grade :</source>
        <translation>学年:</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>学年</translation>
    </message>
    <message>
        <source>Passcode :</source>
        <translation>パスコード:</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>パスコード</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* は必須項目です</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>クラス情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>パスコードを表示</translation>
    </message>
    <message>
        <source>Title field cannot be empty.</source>
        <translation>タイトルを入力してください。</translation>
    </message>
    <message>
        <source>Hide passcode</source>
        <translation>パスコードを隠す</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1年</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2年</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3年</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4年</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5年</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6年</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7年</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8年</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9年</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10年</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11年</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12年</translation>
    </message>
</context>
<context>
    <name>ClassManager</name>
    <message>
        <source>Classes</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Add class</source>
        <translation>クラスを追加</translation>
    </message>
    <message>
        <source>Cloud storage</source>
        <translation>クラウドストレージ</translation>
    </message>
    <message>
        <source>Teacher profile</source>
        <translation>教師のプロフィール</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>There is no class for you to select, please create a new one by pressing &quot;       &quot;.</source>
        <translation>選択できるクラスがありません。「       」を押して新しいクラスを作成してください。</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Select one class</source>
        <translation>クラスを 1 つ選択してください</translation>
    </message>
    <message>
        <source>A class with this title already exists.</source>
        <translation>クラスは既に存在します</translation>
    </message>
    <message>
        <source>Unable to save the class.</source>
        <translation>クラスを保存できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this class?</source>
        <translation>このクラスを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Unable to delete the class.</source>
        <translation>クラスを削除できません。</translation>
    </message>
    <message>
        <source>Export Class</source>
        <translation>クラスのエクスポート</translation>
    </message>
    <message>
        <source>Class exported successfully</source>
        <translation>クラスをエクスポートしました</translation>
    </message>
    <message>
        <source>Import Class</source>
        <translation>クラスのインポート</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>クラス データベース</translation>
    </message>
    <message>
        <source>This class is open in the classroom. Close the class first, then change, export or disable it.</source>
        <translation>このクラスは授業で開いています。先にクラスを閉じてから、変更、エクスポート、または無効化してください。</translation>
    </message>
    <message>
        <source>Disable the class &quot;%1&quot;? It is kept with its students but no longer listed here: Sort &gt; Disabled lists it, where it can be enabled again.</source>
        <translation>クラス「%1」を無効にしますか？生徒とともに保存されますが、ここには表示されなくなります。「並べ替え &gt; 無効」に表示され、そこで再び有効にできます。</translation>
    </message>
    <message>
        <source>The class could not be exported.</source>
        <translation>クラスをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The class could not be imported.</source>
        <translation>クラスをインポートできませんでした。</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; was imported.</source>
        <translation>クラス「%1」をインポートしました。</translation>
    </message>
    <message>
        <source>A class is open in the classroom. Close the class first, then import, export or restore classes.</source>
        <translation>授業でクラスが開いています。先にクラスを閉じてから、クラスのインポート、エクスポート、または復元を行ってください。</translation>
    </message>
</context>
<context>
    <name>ClassPanelWidget</name>
    <message>
        <source>No class is open.</source>
        <translation>開いているクラスはありません。</translation>
    </message>
    <message>
        <source>Class name : </source>
        <translation>クラス名: </translation>
    </message>
    <message>
        <source>Switch class</source>
        <translation>クラスを切り替え</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Press &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; to choose a class and start teaching.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;&lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; を押してクラスを選択し、授業を始めます。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassPushImageItem</name>
    <message>
        <source>Push image</source>
        <translation>画像を送信</translation>
    </message>
    <message>
        <source>Pushed %1</source>
        <translation>%1 に送信</translation>
    </message>
</context>
<context>
    <name>ClassThumbnailView</name>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; could not be opened: the class network could not start. Another program may be using the class port %2. Close it and choose the class again.</source>
        <translation>クラス「%1」を開けませんでした。クラスのネットワークを開始できません。別のプログラムがクラスのポート %2 を使用している可能性があります。そのプログラムを閉じて、もう一度クラスを選択してください。</translation>
    </message>
    <message>
        <source>The pushed picture was sent to the students but could not be saved in &quot;%1&quot;. Check that the disk has room and that the folder can be written.</source>
        <translation>送信した画像は生徒に届きましたが、「%1」に保存できませんでした。ディスクに空きがあり、フォルダーに書き込めることを確認してください。</translation>
    </message>
</context>
<context>
    <name>ClassViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Student tiles</source>
        <translation>生徒のタイル</translation>
    </message>
    <message numerus="yes">
        <source>%n students online</source>
        <translation>
            <numerusform>%n 人の生徒がオンライン</numerusform>
        </translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Pictures that students send cannot be saved (%1). Check that the disk has room and that the folder &quot;%2&quot; can be written.</source>
        <translation>生徒が送った画像を保存できません (%1)。ディスクに空きがあり、フォルダー「%2」に書き込めることを確認してください。</translation>
    </message>
    <message>
        <source>None of the selected students is online: only students online can be praised.</source>
        <translation>選択した生徒は誰もオンラインではありません。ほめることができるのはオンラインの生徒だけです。</translation>
    </message>
    <message>
        <source>Select the students to praise first: a click on a tile adds it to the selection, a second click removes it.</source>
        <translation>先にほめる生徒を選択してください。タイルをクリックすると選択に加わり、もう一度クリックすると外れます。</translation>
    </message>
    <message>
        <source>A device with the student ID &quot;%1&quot; was refused: no student of this class has that ID. Add the student to the class, or correct the ID set on the device.</source>
        <translation>生徒 ID「%1」のデバイスを拒否しました。このクラスにその ID の生徒はいません。生徒をクラスに追加するか、デバイスに設定された ID を修正してください。</translation>
    </message>
</context>
<context>
    <name>ClassWindows</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file is not a class package of this kind, or the name is taken already.</source>
        <translation>このファイルはこの種類のクラスパッケージではないか、その名前はすでに使われています。</translation>
    </message>
    <message>
        <source>The file is damaged or is not a class package.</source>
        <translation>ファイルが破損しているか、クラスパッケージではありません。</translation>
    </message>
    <message>
        <source>There is not enough free space there.</source>
        <translation>保存先の空き容量が足りません。</translation>
    </message>
    <message>
        <source>A class with this title exists already.</source>
        <translation>このタイトルのクラスはすでに存在します。</translation>
    </message>
    <message>
        <source>The cloud storage cannot be reached.</source>
        <translation>クラウドストレージに接続できません。</translation>
    </message>
    <message>
        <source>Another program holds the class database.</source>
        <translation>別のプログラムがクラスデータベースを使用しています。</translation>
    </message>
    <message>
        <source>The package could not be read, written or transferred: it may be damaged, the disk full or the connection lost.</source>
        <translation>パッケージを読み取り、書き込み、または転送できませんでした。パッケージの破損、ディスクの容量不足、または接続の切断が考えられます。</translation>
    </message>
    <message>
        <source>Error code 0x%1.</source>
        <translation>エラーコード 0x%1。</translation>
    </message>
</context>
<context>
    <name>CloudStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>ストレージの設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google ドライブ</translation>
    </message>
    <message>
        <source>You can manage your class information in cloud storage here.</source>
        <translation>ここでは、クラウドストレージのクラス情報を管理できます。</translation>
    </message>
    <message>
        <source>Class information</source>
        <translation>クラス情報</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Back up your class information</source>
        <translation>クラス情報のバックアップ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>バックアップ...</translation>
    </message>
    <message>
        <source>Export full classes to Dropbox failed!</source>
        <translation>すべてのクラスの Dropbox へのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Export full classes to Google Drive failed!</source>
        <translation>すべてのクラスの Google ドライブへのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>復元...</translation>
    </message>
    <message>
        <source>Load backup package from Dropbox failed!</source>
        <translation>Dropbox からのバックアップパッケージの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Load backup package from Google Drive failed!</source>
        <translation>Google ドライブからのバックアップパッケージの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>バックアップが存在しません。</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>すべてのクラスの復元に失敗しました。クラスのデータベースは元のままです。</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>削除...</translation>
    </message>
    <message>
        <source>Remove backup on Dropbox failed!</source>
        <translation>Dropbox 上のバックアップの削除に失敗しました。</translation>
    </message>
    <message>
        <source>Remove backup on Google Drive failed!</source>
        <translation>Google ドライブ上のバックアップの削除に失敗しました。</translation>
    </message>
    <message>
        <source>The classes were backed up as %1.</source>
        <translation>クラスを %1 としてバックアップしました。</translation>
    </message>
</context>
<context>
    <name>ComparsionImageItem</name>
    <message>
        <source>Please insert image or 
 camera to compare</source>
        <translation>比較する画像または
カメラを挿入してください</translation>
    </message>
</context>
<context>
    <name>ComparsionView</name>
    <message>
        <source>Side by side panes</source>
        <translation>並べて表示する領域</translation>
    </message>
    <message>
        <source>You can only compare up to 6 items at the same time.</source>
        <translation>一度に比較できるのは 6 項目までです。</translation>
    </message>
    <message>
        <source>You can only compare up to 6 image files at a time.</source>
        <translation>一度に比較できる画像ファイルは 6 個までです。</translation>
    </message>
    <message>
        <source>Dizezi can not be replaced !</source>
        <translation>Dizezi は置き換えられません。</translation>
    </message>
</context>
<context>
    <name>ComparsionVisionItem</name>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Please select camera source</source>
        <translation>カメラのソースを選択してください</translation>
    </message>
</context>
<context>
    <name>CompositeWidget</name>
    <message>
        <source>Recording is still running. Are you sure you want to exit Corvik2?</source>
        <translation>録画中です。Corvik2 を終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Uploader is still running. Are you sure you want to exit Corvik2?</source>
        <translation>アップロード中です。Corvik2 を終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>Corvik2Main</name>
    <message>
        <source>Corvik2 cannot start: %1</source>
        <translation>Corvik2 を起動できません: %1</translation>
    </message>
</context>
<context>
    <name>DeleteFolderDialog</name>
    <message>
        <source>Delete Folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」を削除</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Cannot remove this folder</source>
        <translation>このフォルダーを削除できません</translation>
    </message>
</context>
<context>
    <name>DesktopOpening</name>
    <message>
        <source>No file manager on this computer could open the folder &quot;%1&quot;.</source>
        <translation>このコンピューターにはフォルダー「%1」を開けるファイル マネージャーがありません。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>このコンピューターには「%1」を開けるプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlBase</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>自動調整</translation>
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
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>画像調整</translation>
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
        <translation>カラー</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>白黒</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlExposure</name>
    <message>
        <source>Increase</source>
        <translation>上げる</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>下げる</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Manual focus</source>
        <translation>手動フォーカス</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Straighten image</source>
        <translation>画像の傾き補正</translation>
    </message>
    <message>
        <source>Color effect</source>
        <translation>カラー効果</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlManualFocus</name>
    <message>
        <source>Near</source>
        <translation>近く</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠く</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlMisc</name>
    <message>
        <source>Text mode</source>
        <translation>テキストモード</translation>
    </message>
    <message>
        <source>Motion mode</source>
        <translation>モーションモード</translation>
    </message>
    <message>
        <source>Infinite mode</source>
        <translation>無限遠モード</translation>
    </message>
    <message>
        <source>Macro mode</source>
        <translation>マクロモード</translation>
    </message>
    <message>
        <source>Microscope mode</source>
        <translation>顕微鏡モード</translation>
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
        <translation>角度をリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlWhiteBalance</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>上げる</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>下げる</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>White balance preset 1</source>
        <translation>ホワイトバランス プリセット 1</translation>
    </message>
    <message>
        <source>White balance preset 2</source>
        <translation>ホワイトバランス プリセット 2</translation>
    </message>
    <message>
        <source>White balance preset 3</source>
        <translation>ホワイトバランス プリセット 3</translation>
    </message>
    <message>
        <source>White balance preset 4</source>
        <translation>ホワイトバランス プリセット 4</translation>
    </message>
    <message>
        <source>White balance preset 5</source>
        <translation>ホワイトバランス プリセット 5</translation>
    </message>
</context>
<context>
    <name>DongleProgressWidget</name>
    <message>
        <source>Dongle is starting AP mode</source>
        <translation>ドングルが AP モードを開始しています</translation>
    </message>
</context>
<context>
    <name>DropboxTokenRequestDialog</name>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>トークンを要求中...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>トークンの要求に失敗しました。</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>トークンを取得しました。</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>File name cannot include</source>
        <translation>ファイル名に使用できない文字:</translation>
    </message>
</context>
<context>
    <name>FileOperationDialog</name>
    <message>
        <source>%1 (no longer exists)</source>
        <translation>%1 (存在しません)</translation>
    </message>
    <message>
        <source>%1 (a folder cannot go into itself)</source>
        <translation>%1 (フォルダーをそれ自身の中には入れられません)</translation>
    </message>
    <message>
        <source>%1 (holds a device, pipe or socket)</source>
        <translation>%1 (デバイス、パイプまたはソケットを含んでいます)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>...ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstLayerWidget</name>
    <message>
        <source>Auto hide</source>
        <translation>自動的に隠す</translation>
    </message>
</context>
<context>
    <name>FolderExplorer</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Upload folder cannot be empty!</source>
        <translation>アップロード先のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>Link not shown if non-public folder is selected.</source>
        <translation>非公開のフォルダーを選択した場合、リンクは表示されません。</translation>
    </message>
</context>
<context>
    <name>GlassEffectOptions</name>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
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
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Menu of %1</source>
        <translation>%1 のメニュー</translation>
    </message>
</context>
<context>
    <name>ImageComparsionWidget</name>
    <message>
        <source>Show tool bar</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>上部バーを表示</translation>
    </message>
    <message>
        <source>You can only compare image files.</source>
        <translation>比較できるのは画像ファイルのみです。</translation>
    </message>
</context>
<context>
    <name>ImportStudentDialog</name>
    <message>
        <source>Source file :</source>
        <translation>ソースファイル:</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Choose the source file</source>
        <translation>ソースファイルを選択</translation>
    </message>
    <message>
        <source>Click link below to download student sample file.</source>
        <translation>下のリンクをクリックすると、生徒のサンプルファイルをダウンロードできます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Student sample.csv</source>
        <translation>生徒サンプル.csv</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>生徒をインポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The sample file could not be saved as %1.</source>
        <translation>サンプルファイルを %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>クラス パッケージ</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV ファイル</translation>
    </message>
    <message>
        <source>Choose the student list (CSV) or the class package to import first.</source>
        <translation>先にインポートする生徒リスト (CSV) またはクラスパッケージを選択してください。</translation>
    </message>
</context>
<context>
    <name>ImportStudentIconWidget</name>
    <message>
        <source>Same ID</source>
        <translation>同じ ID</translation>
    </message>
</context>
<context>
    <name>ImportStudentsProfile</name>
    <message>
        <source>Please select students to import into your class database.</source>
        <translation>クラスのデータベースにインポートする生徒を選択してください。</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>生徒のプロフィールをインポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>生徒</translation>
    </message>
    <message>
        <source>Select at least one student!</source>
        <translation>生徒を 1 人以上選択してください。</translation>
    </message>
    <message>
        <source>Importing students...</source>
        <translation>生徒をインポートしています...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>他 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s) imported.</source>
        <translation>
            <numerusform>%n 人の生徒をインポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines without a student ID were skipped: %1.</source>
        <translation>生徒 ID のない行をスキップしました: %1。</translation>
    </message>
    <message>
        <source>Lines whose student ID is longer than 256 bytes were skipped: %1.</source>
        <translation>生徒 ID が 256 バイトを超える行をスキップしました: %1。</translation>
    </message>
    <message>
        <source>Lines that are too long were skipped: %1.</source>
        <translation>長すぎる行をスキップしました: %1。</translation>
    </message>
    <message>
        <source>These student IDs appear more than once; only their first line was imported: %1.</source>
        <translation>次の生徒 ID は複数回現れるため、最初の行だけをインポートしました: %1。</translation>
    </message>
    <message>
        <source>No class has these subjects, so nobody joined them: %1.</source>
        <translation>これらの科目を持つクラスがないため、誰も登録されませんでした: %1。</translation>
    </message>
    <message>
        <source>These students could not be written: %1.</source>
        <translation>次の生徒を書き込めませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>ImportStudentsReplace</name>
    <message>
        <source>The following students&apos; profiles already exist. Please select the students to replace.</source>
        <translation>次の生徒のプロフィールは既に存在します。置き換える生徒を選択してください。</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>生徒のプロフィールをインポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>生徒</translation>
    </message>
</context>
<context>
    <name>InputIpDialog</name>
    <message>
        <source>Please key the IP for search Padlens</source>
        <translation>Padlens を検索する IP アドレスを入力してください</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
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
        <source>IP Search</source>
        <translation>IP 検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InsidePanel</name>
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
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>InvaildIpDialog</name>
    <message>
        <source>IP Search</source>
        <translation>IP 検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Not a valid IP address.</source>
        <translation>有効な IP アドレスではありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The IP to a Successful Search.
 You can select this Padlens in main page now.</source>
        <translation>この IP で Padlens が見つかりました。
メイン画面でこの Padlens を選択できます。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>KiruVision</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>Corvik2 について</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Press &quot;ESC&quot; to exit full screen</source>
        <translation>&quot;ESC&quot; キーで全画面表示を終了します</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Class Management...</source>
        <translation>クラス管理...</translation>
    </message>
</context>
<context>
    <name>LocalStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>ストレージの設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export full classes</source>
        <translation>すべてのクラスをエクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>You can import &amp; export your class information in local storage here.</source>
        <translation>ここでは、ローカルストレージのクラス情報をインポートおよびエクスポートできます。</translation>
    </message>
    <message>
        <source>Import full classes</source>
        <translation>すべてのクラスをインポート</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>生徒をインポート</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>Export full classes failed!</source>
        <translation>すべてのクラスのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>There is not enough free space for the package there.</source>
        <translation>その場所にはパッケージを保存する空き容量が足りません。</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Load backup package from local failed!</source>
        <translation>ローカルからのバックアップパッケージの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>バックアップが存在しません。</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>すべてのクラスの復元に失敗しました。クラスのデータベースは元のままです。</translation>
    </message>
    <message>
        <source>The student list %1 cannot be opened.</source>
        <translation>生徒名簿 %1 を開けません。</translation>
    </message>
    <message>
        <source>The student list %1 is too large to be a student list.</source>
        <translation>生徒名簿 %1 は生徒名簿としては大きすぎます。</translation>
    </message>
    <message>
        <source>The student list %1 is not a text file. Save it as CSV (comma separated values) and try again.</source>
        <translation>生徒名簿 %1 はテキストファイルではありません。CSV (コンマ区切り) 形式で保存して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The student list %1 cannot be read: the quotes opened in line %2 are never closed.</source>
        <translation>生徒名簿 %1 を読み込めません: %2 行目で始まった引用符が閉じられていません。</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>クラス パッケージ</translation>
    </message>
    <message>
        <source>The classes were exported to %1.</source>
        <translation>クラスを %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>No student could be read from the student list %1.</source>
        <translation>生徒リスト %1 から生徒を 1 人も読み取れませんでした。</translation>
    </message>
    <message>
        <source>It holds no line below its header.</source>
        <translation>見出し行の下に行がありません。</translation>
    </message>
    <message>
        <source>Each line needs first name, last name and student ID, separated by commas, semicolons or tabs as in the header line.</source>
        <translation>各行には名、姓、生徒 ID が必要です。見出し行と同じく、コンマ、セミコロン、またはタブで区切ってください。</translation>
    </message>
</context>
<context>
    <name>LoginErrorDlg</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please key in your user name and        password.</source>
        <translation>ユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>UserName :</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation>ログインしたままにする</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source> login</source>
        <translation> ログイン</translation>
    </message>
    <message>
        <source>The server address is not valid. Type the server&apos;s name or address, a colon and a port number if needed (for example ftp.school.example:21).</source>
        <translation>サーバーのアドレスが正しくありません。サーバー名またはアドレスを入力し、必要であればコロンとポート番号を付けてください (例: ftp.school.example:21)。</translation>
    </message>
</context>
<context>
    <name>MEBaseThumbnailView</name>
    <message>
        <source>Thumbnails</source>
        <translation>サムネイル</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個の項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MEBaseViewWidget</name>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
</context>
<context>
    <name>MEPopupMessageCenter</name>
    <message>
        <source>File name cannot contain following characters:</source>
        <translation>ファイル名に次の文字は使用できません:</translation>
    </message>
    <message>
        <source>Unable to delete file.
This file may be read-only or in use.</source>
        <translation>ファイルを削除できません。
このファイルは読み取り専用か、使用中の可能性があります。</translation>
    </message>
    <message>
        <source>This file is in upload queue.</source>
        <translation>このファイルはアップロード待ちです。</translation>
    </message>
    <message>
        <source>Unable to delete folder</source>
        <translation>フォルダーを削除できません</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>The file is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>このファイルは別のユーザーまたはプログラムが使用中です。
このファイルを使用している可能性のあるプログラムを閉じて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The folder is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>このフォルダーは別のユーザーまたはプログラムが使用中です。
このフォルダーを使用している可能性のあるプログラムを閉じて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>You cannot upload an image file to YouTube.</source>
        <translation>画像ファイルは YouTube にアップロードできません。</translation>
    </message>
    <message>
        <source>You can only compare image file</source>
        <translation>比較できるのは画像ファイルだけです</translation>
    </message>
    <message>
        <source>Selected file type cannot be uploaded</source>
        <translation>選択した種類のファイルはアップロードできません</translation>
    </message>
    <message>
        <source>A file name, its extension included, may be at most 255 bytes long: 255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or Japanese characters.</source>
        <translation>ファイル名は拡張子を含めて 255 バイトまでです（半角英数字なら 255 文字、キリル文字なら 127 文字、漢字・かななら 85 文字）。</translation>
    </message>
</context>
<context>
    <name>MEViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>These items were not taken:</source>
        <translation>次の項目は取り込まれませんでした:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>...ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MajorControlPanel</name>
    <message>
        <source>Camera controls</source>
        <translation>カメラ操作</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Presentation tools</source>
        <translation>プレゼンテーションツール</translation>
    </message>
    <message>
        <source>Widget mode</source>
        <translation>ウィジェットモード</translation>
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
        <translation>画像を比較</translation>
    </message>
    <message>
        <source>Upload media</source>
        <translation>メディアをアップロード</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>新しいフォルダーを作成</translation>
    </message>
    <message>
        <source>Open upload manager</source>
        <translation>アップロードマネージャーを開く</translation>
    </message>
    <message>
        <source>Class online information</source>
        <translation>クラスのオンライン情報</translation>
    </message>
    <message>
        <source>Class management</source>
        <translation>クラス管理</translation>
    </message>
    <message>
        <source>Class logout</source>
        <translation>クラスからログアウト</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Open in the file manager</source>
        <translation>ファイル マネージャーで開く</translation>
    </message>
</context>
<context>
    <name>MicrophoneChooser</name>
    <message>
        <source>No microphone found</source>
        <translation>マイクが見つかりません</translation>
    </message>
</context>
<context>
    <name>ModeCapture</name>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>保存先のフォルダーにアクセスできないため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>ディスクがいっぱいのため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image because the capture file name cannot be used.</source>
        <translation>キャプチャのファイル名を使用できないため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Cannot save image because the file could not be written.</source>
        <translation>ファイルを書き込めなかったため、画像を保存できません。</translation>
    </message>
</context>
<context>
    <name>MoveFolderDialog</name>
    <message>
        <source>Copy files</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>ファイルの移動</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot;</source>
        <translation>「%1」をコピー</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot;</source>
        <translation>「%1」を移動</translation>
    </message>
    <message>
        <source>Move folder</source>
        <translation>フォルダーの移動</translation>
    </message>
    <message>
        <source>Cannot move this folder</source>
        <translation>このフォルダーを移動できません</translation>
    </message>
    <message>
        <source>Copy folder</source>
        <translation>フォルダーのコピー</translation>
    </message>
    <message>
        <source>Cannot copy this folder</source>
        <translation>このフォルダーをコピーできません</translation>
    </message>
</context>
<context>
    <name>MyFavoriteCheckBox</name>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>は使用中のため、マイ Padlens から削除できません。</translation>
    </message>
</context>
<context>
    <name>NamingPage</name>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: it is not available or files cannot be saved in it. The previous folder is kept.</source>
        <translation>フォルダー「%1」は使用できません。フォルダーにアクセスできないか、ファイルを保存できません。以前のフォルダーをそのまま使用します。</translation>
    </message>
</context>
<context>
    <name>NetworkErrorDlg</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Network error !</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NetworkSetting</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Subnet :</source>
        <translation>サブネット:</translation>
    </message>
    <message>
        <source>DocCam IP address range :</source>
        <translation>書画カメラの IP アドレス範囲:</translation>
    </message>
    <message>
        <source>First number of the camera address</source>
        <translation>カメラアドレスの 1 番目の数値</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Channel :</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Second number of the camera address</source>
        <translation>カメラアドレスの 2 番目の数値</translation>
    </message>
    <message>
        <source>Third number of the camera address</source>
        <translation>カメラアドレスの 3 番目の数値</translation>
    </message>
    <message>
        <source>Fourth number of the camera address</source>
        <translation>カメラアドレスの 4 番目の数値</translation>
    </message>
    <message>
        <source>The first number of the camera address</source>
        <translation>カメラアドレスの 1 番目の数値</translation>
    </message>
    <message>
        <source>The second number of the camera address</source>
        <translation>カメラアドレスの 2 番目の数値</translation>
    </message>
    <message>
        <source>The third number of the camera address</source>
        <translation>カメラアドレスの 3 番目の数値</translation>
    </message>
    <message>
        <source>The fourth number of the camera address</source>
        <translation>カメラアドレスの 4 番目の数値</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 255.</source>
        <translation>%1は 0 から 255 までの整数で指定してください。</translation>
    </message>
    <message>
        <source>The camera address cannot be 0.0.0.0.</source>
        <translation>カメラアドレスを 0.0.0.0 にすることはできません。</translation>
    </message>
    <message>
        <source>%1 must be %2 or less, so that the %3 camera addresses end at 255.</source>
        <translation>%3 個のカメラアドレスが 255 までに収まるよう、%1は %2 以下にしてください。</translation>
    </message>
    <message>
        <source>Choose a channel from 1 to 11.</source>
        <translation>1 から 11 までのチャンネルを選択してください。</translation>
    </message>
    <message>
        <source>The subnet mask of the dongle is not usable; read the dongle&apos;s configuration again.</source>
        <translation>ドングルのサブネットマスクを使用できません。ドングルの設定をもう一度読み込んでください。</translation>
    </message>
</context>
<context>
    <name>OverlappedWidget</name>
    <message>
        <source>Unable to save image because the destination directory does not exist or disk space is full.</source>
        <translation>保存先のフォルダーが存在しないか、ディスクがいっぱいのため、画像を保存できません。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because the OCR runtime cannot be initialized.</source>
        <translation>OCR エンジンを初期化できないため、読み上げを開始できません。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is no camera picture.</source>
        <translation>カメラの映像がないため、読み上げを開始できません。</translation>
    </message>
    <message>
        <source>There is not enough memory to run Text-to-Speech.</source>
        <translation>読み上げを実行するためのメモリが不足しています。</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Recognizing...</source>
        <translation>認識中...</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is error reported from the OCR runtime.</source>
        <translation>OCR エンジンがエラーを報告したため、読み上げを開始できません。</translation>
    </message>
    <message>
        <source>No text was found in the picture.</source>
        <translation>画像内に文字が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because another Text-to-Speech is running.</source>
        <translation>別の読み上げが実行中のため、読み上げを開始できません。</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>ライブ映像</translation>
    </message>
</context>
<context>
    <name>PadlensPage</name>
    <message>
        <source>Camera Name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>マイ Padlens</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>My Padlens: %1</source>
        <translation>マイ Padlens: %1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>マークあり</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>マークなし</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>The configuration tool &quot;%1&quot; could not be started. It may not be installed.</source>
        <translation>設定ツール「%1」を起動できませんでした。インストールされていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>PanelWidget</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found. If it is on a removable drive, connect the drive.</source>
        <translation>フォルダー「%1」が見つかりません。リムーバブルドライブ上にある場合は、ドライブを接続してください。</translation>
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
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PipBarPanel</name>
    <message>
        <source>Close PIP toolbar</source>
        <translation>PIP ツールバーを閉じる</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>左下へ移動</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>右上へ移動</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>右下へ移動</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>左上へ移動</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>拡大表示</translation>
    </message>
</context>
<context>
    <name>PipWidget</name>
    <message>
        <source>Reduce</source>
        <translation>縮小表示</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>拡大表示</translation>
    </message>
</context>
<context>
    <name>PushImageProgressBar</name>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Undo Move</source>
        <translation>移動を元に戻す</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Undo Freehand</source>
        <translation>フリーハンドを元に戻す</translation>
    </message>
    <message>
        <source>Undo Line</source>
        <translation>直線を元に戻す</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>画像ファイルの挿入を元に戻す</translation>
    </message>
    <message>
        <source>Undo Shape</source>
        <translation>図形を元に戻す</translation>
    </message>
    <message>
        <source>Undo Text</source>
        <translation>テキストを元に戻す</translation>
    </message>
    <message>
        <source>Undo Highlighter</source>
        <translation>蛍光ペンを元に戻す</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>削除を元に戻す</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>Insufficient memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undo Eraser</source>
        <translation>消しゴムを元に戻す</translation>
    </message>
    <message>
        <source>Unable to read due to invalid format.</source>
        <translation>形式が無効なため読み込めません。</translation>
    </message>
    <message>
        <source>Unable to read corrupted data.</source>
        <translation>破損したデータは読み込めません。</translation>
    </message>
    <message>
        <source>File name cannot contain the following characters:</source>
        <translation>ファイル名に次の文字は使用できません:</translation>
    </message>
</context>
<context>
    <name>RecordCtrlBase</name>
    <message>
        <source>Record</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Mute voice</source>
        <translation>音声をミュート</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Unmute voice</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Warning: The recording quality is reduced because HQ continuous capture is running.</source>
        <translation>警告: 高画質連続キャプチャの実行中のため、録画の画質が下がっています。</translation>
    </message>
    <message>
        <source>The recording has stopped because the camera is no longer available.</source>
        <translation>カメラが使用できなくなったため、録画を停止しました。</translation>
    </message>
    <message>
        <source>Screen recording is not available because the recorder program &quot;%1&quot; cannot be started.</source>
        <translation>録画プログラム「%1」を起動できないため、画面録画は使用できません。</translation>
    </message>
</context>
<context>
    <name>RollCallDialog</name>
    <message>
        <source>Class online information</source>
        <translation>クラスのオンライン情報</translation>
    </message>
    <message>
        <source>No class is open.</source>
        <translation>開いているクラスはありません。</translation>
    </message>
    <message>
        <source>Class Name : </source>
        <translation>クラス名: </translation>
    </message>
    <message>
        <source>Teacher Name : </source>
        <translation>教師名: </translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
</context>
<context>
    <name>RollCallDialogImpl</name>
    <message>
        <source>Class online information</source>
        <translation>クラスのオンライン情報</translation>
    </message>
</context>
<context>
    <name>RollCallStudentView</name>
    <message>
        <source>Teacher Name</source>
        <translation>教師名</translation>
    </message>
</context>
<context>
    <name>RollCallStudentWidget</name>
    <message>
        <source>Student tiles</source>
        <translation>生徒のタイル</translation>
    </message>
</context>
<context>
    <name>RowListView</name>
    <message>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Upload schedule</source>
        <translation>アップロードのスケジュール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>When to upload?</source>
        <translation>いつアップロードしますか?</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SearchPanelWidget</name>
    <message>
        <source>Search keyword</source>
        <translation>検索キーワード</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source> %1 photo</source>
        <translation> 写真 %1 枚</translation>
    </message>
    <message>
        <source> %1 photos</source>
        <translation> 写真 %1 枚</translation>
    </message>
    <message>
        <source> %1 video</source>
        <translation> ビデオ %1 本</translation>
    </message>
    <message>
        <source> %1 videos</source>
        <translation> ビデオ %1 本</translation>
    </message>
    <message>
        <source>,</source>
        <translation>、</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Search result: %1</source>
        <translation>検索結果: %1</translation>
    </message>
</context>
<context>
    <name>SelectCamPanel</name>
    <message>
        <source>Doc Camera</source>
        <translation>書画カメラ</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Web カメラ</translation>
    </message>
    <message>
        <source>All wireless cameras</source>
        <translation>すべてのワイヤレスカメラ</translation>
    </message>
    <message>
        <source>My wireless cameras</source>
        <translation>マイ ワイヤレスカメラ</translation>
    </message>
</context>
<context>
    <name>SelectClass</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select a class</source>
        <translation>クラスの選択</translation>
    </message>
</context>
<context>
    <name>SelectDateMenu</name>
    <message>
        <source>1 week  </source>
        <translation>1 週間  </translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>1 month  </source>
        <translation>1 か月  </translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
</context>
<context>
    <name>SelectFromClassDialog</name>
    <message>
        <source>From other classes</source>
        <translation>他のクラスから</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>You can select students from other classes to add to this class.</source>
        <translation>他のクラスの生徒を選択して、このクラスに追加できます。</translation>
    </message>
    <message>
        <source>From class</source>
        <translation>追加元のクラス</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>生徒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>すべての生徒</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Corvik2 Options</source>
        <translation>Corvik2 オプション</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source> Personalize your document camera captured image</source>
        <translation> 書画カメラでキャプチャした画像の設定</translation>
    </message>
    <message>
        <source>Use this prefix in filename:</source>
        <translation>ファイル名の先頭に付ける文字列:</translation>
    </message>
    <message>
        <source>The prefix cannot contain any of the following characters: \ / : * ? &quot; &lt; &gt; | </source>
        <translation>先頭の文字列に次の文字は使用できません: \ / : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Use this suffix in filename:</source>
        <translation>ファイル名の末尾に付ける文字列:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Default file location:</source>
        <translation>既定の保存先:</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>ファイル形式:</translation>
    </message>
    <message>
        <source>Always save captured image in hard disk</source>
        <translation>キャプチャした画像を常にハードディスクに保存する</translation>
    </message>
    <message>
        <source>Open captured image with default image viewer</source>
        <translation>キャプチャした画像を既定の画像ビューアーで開く</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source> Personalize your document camera recorded video</source>
        <translation> 書画カメラで録画したビデオの設定</translation>
    </message>
    <message>
        <source>Video quality:</source>
        <translation>ビデオの画質:</translation>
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
        <translation>マイク:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Open recorded video with default media player</source>
        <translation>録画したビデオを既定のメディアプレーヤーで開く</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source> Customize Text to Speech properties</source>
        <translation> 読み上げの設定</translation>
    </message>
    <message>
        <source>Choose the voice you want to hear from Text to Speech:</source>
        <translation>読み上げに使用する音声を選択してください:</translation>
    </message>
    <message>
        <source>Use the following text to preview the voice:</source>
        <translation>次のテキストで音声を試聴します:</translation>
    </message>
    <message>
        <source>Preview Voice</source>
        <translation>音声の試聴</translation>
    </message>
    <message>
        <source>Voice speed:</source>
        <translation>読み上げの速度:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source> Medium </source>
        <translation> 普通 </translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Image process</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source> Select the functions you want to use in image process</source>
        <translation> 画像処理で使用する機能を選択してください</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>  Straighten image</source>
        <translation>  画像の傾き補正</translation>
    </message>
    <message>
        <source>  White balance</source>
        <translation>  ホワイトバランス</translation>
    </message>
    <message>
        <source>  Exposure</source>
        <translation>  露出</translation>
    </message>
    <message>
        <source>  Contrast</source>
        <translation>  コントラスト</translation>
    </message>
    <message>
        <source>Text mode adjust</source>
        <translation>テキストモードの調整</translation>
    </message>
    <message>
        <source>  Noise reduction</source>
        <translation>  ノイズ除去</translation>
    </message>
    <message>
        <source>Padlens</source>
        <translation>Padlens</translation>
    </message>
    <message>
        <source>Padlens settings</source>
        <translation>Padlens の設定</translation>
    </message>
    <message>
        <source>Choose type of WirelessCam:</source>
        <translation>ワイヤレスカメラの種類を選択:</translation>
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
        <source>Can not detect any Padlens.</source>
        <translation>Padlens が検出されません。</translation>
    </message>
    <message>
        <source>IP search for WirelessCam :</source>
        <translation>IP アドレスでワイヤレスカメラを検索:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP search for WirelessCam</source>
        <translation>IP アドレスでワイヤレスカメラを検索</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>フリッカー:</translation>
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
        <translation>Padlens を Wi-Fi ネットワークに追加: </translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network</source>
        <translation>Padlens を Wi-Fi ネットワークに追加</translation>
    </message>
    <message>
        <source>Advanced setting: </source>
        <translation>詳細設定: </translation>
    </message>
    <message>
        <source>Advanced setting</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting :     </source>
        <translation>ワイヤレスカメラのビットレート設定:     </translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting</source>
        <translation>ワイヤレスカメラのビットレート設定</translation>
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
        <translation>Padlens の新しいファームウェアがあるかどうかを常に確認する。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source> Configure your login Information</source>
        <translation> ログイン情報の設定</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google ドライブ</translation>
    </message>
    <message>
        <source>Google Drive account</source>
        <translation>Google ドライブのアカウント</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Link Google Drive</source>
        <translation>Google ドライブをリンク</translation>
    </message>
    <message>
        <source>Google Drive folder</source>
        <translation>Google ドライブのフォルダー</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTube user name</source>
        <translation>YouTube のユーザー名</translation>
    </message>
    <message>
        <source>YouTube password</source>
        <translation>YouTube のパスワード</translation>
    </message>
    <message>
        <source>Clear YouTube information</source>
        <translation>YouTube の情報を消去</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account</source>
        <translation>Dropbox のアカウント</translation>
    </message>
    <message>
        <source>Link Dropbox</source>
        <translation>Dropbox をリンク</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Facebook account</source>
        <translation>Facebook のアカウント</translation>
    </message>
    <message>
        <source>Link Facebook</source>
        <translation>Facebook をリンク</translation>
    </message>
    <message>
        <source>Facebook folder</source>
        <translation>Facebook のフォルダー</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google フォト</translation>
    </message>
    <message>
        <source>Google Photos user name</source>
        <translation>Google フォト のユーザー名</translation>
    </message>
    <message>
        <source>Google Photos password</source>
        <translation>Google フォト のパスワード</translation>
    </message>
    <message>
        <source>Clear Google Photos information</source>
        <translation>Google フォト の情報を消去</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP user name</source>
        <translation>FTP のユーザー名</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP のパスワード</translation>
    </message>
    <message>
        <source>Clear FTP information</source>
        <translation>FTP の情報を消去</translation>
    </message>
    <message>
        <source>FTP folder</source>
        <translation>FTP のフォルダー</translation>
    </message>
    <message>
        <source>FTP address :</source>
        <translation>FTP アドレス:</translation>
    </message>
    <message>
        <source>FTP address</source>
        <translation>FTP アドレス</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>確認</translation>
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
        <source>Unlink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Unlink Dropbox</source>
        <translation>Dropbox のリンクを解除</translation>
    </message>
    <message>
        <source>Unlink Facebook</source>
        <translation>Facebook のリンクを解除</translation>
    </message>
    <message>
        <source>Unlink Google Drive</source>
        <translation>Google ドライブのリンクを解除</translation>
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
        <translation>%1 を既定の音声として選択しました。</translation>
    </message>
</context>
<context>
    <name>SpeechView</name>
    <message>
        <source>Please be sure the text in the image are not smaller than the reference text for better recognition accuracy.</source>
        <translation>認識精度を高めるため、画像内の文字が参照文字より小さくならないようにしてください。</translation>
    </message>
    <message>
        <source>Please be sure the texts in image are not smaller than reference text for reasonable accuracy.</source>
        <translation>適切な精度で認識するため、画像内の文字が参照文字より小さくならないようにしてください。</translation>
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
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
</context>
<context>
    <name>StagePanel</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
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
        <source>High quality capture</source>
        <translation>高画質キャプチャ</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>範囲キャプチャ</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>連続キャプチャ</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>全画面を読み上げ</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>範囲を読み上げ</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>目隠し</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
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
    <name>StoragePage</name>
    <message>
        <source>Restoring replaces the classes, the students and the teacher&apos;s profile in the class database with those of the backup. Do you want to restore it?</source>
        <translation>復元すると、クラスデータベースのクラス、生徒、教師プロフィールがバックアップの内容に置き換えられます。復元しますか？</translation>
    </message>
    <message>
        <source>The classes were restored from the backup.</source>
        <translation>バックアップからクラスを復元しました。</translation>
    </message>
</context>
<context>
    <name>StorageSetting</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>ストレージの設定</translation>
    </message>
    <message>
        <source>Log in to your storage with one of these choices.</source>
        <translation>次の項目からストレージにログインできます。</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google ドライブ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Validate...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Validation failed.</source>
        <translation>確認に失敗しました</translation>
    </message>
</context>
<context>
    <name>StudentIconWidget</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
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
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StudentInfoDialog</name>
    <message>
        <source>Student Profile</source>
        <translation>生徒のプロフィール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>クリックして写真を選択</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>名&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>姓&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* は必須項目です</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Student ID&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>生徒 ID&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>生徒 ID</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>住所:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Parent Name :</source>
        <translation>保護者の氏名:</translation>
    </message>
    <message>
        <source>Parent name</source>
        <translation>保護者の氏名</translation>
    </message>
    <message>
        <source>Parent Phone :</source>
        <translation>保護者の電話番号:</translation>
    </message>
    <message>
        <source>Parent phone</source>
        <translation>保護者の電話番号</translation>
    </message>
    <message>
        <source>Parent Email :</source>
        <translation>保護者のメール:</translation>
    </message>
    <message>
        <source>Parent email</source>
        <translation>保護者のメール</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>性別:</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>名を入力してください。</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>姓を入力してください。</translation>
    </message>
    <message>
        <source>Student ID field cannot be empty.</source>
        <translation>生徒 ID を入力してください。</translation>
    </message>
    <message>
        <source>A student with this Student ID already exists.</source>
        <translation>生徒 ID は既に存在します</translation>
    </message>
    <message>
        <source>Unable to modify student id.</source>
        <translation>生徒 ID を変更できません。</translation>
    </message>
    <message>
        <source>A student with the same Student ID already exists. Please use another value.</source>
        <translation>同じ生徒 ID の生徒が既に存在します。別の値を使用してください。</translation>
    </message>
    <message>
        <source>Unable to modify student profile.</source>
        <translation>生徒のプロフィールを変更できません。</translation>
    </message>
    <message>
        <source>Unable to add a new student.</source>
        <translation>新しい生徒を追加できません。</translation>
    </message>
    <message>
        <source>Unable to add a new student to class.</source>
        <translation>新しい生徒をクラスに追加できません。</translation>
    </message>
</context>
<context>
    <name>StudentInformation</name>
    <message>
        <source>Student</source>
        <translation>生徒</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>生徒 ID:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
</context>
<context>
    <name>StudentPhotoDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Set profile picture</source>
        <translation>プロフィール写真の設定</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>The chosen file is not a picture.</source>
        <translation>選択したファイルは画像ではありません。</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>TTSBaseCtrl</name>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>全画面を読み上げ</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>範囲を読み上げ</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
</context>
<context>
    <name>TTSCtrlOptions</name>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>ガラス</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>バルジ</translation>
    </message>
</context>
<context>
    <name>TeachToolCtrlBase</name>
    <message>
        <source>Text to speech</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>目隠し</translation>
    </message>
</context>
<context>
    <name>TeacherInfoDialog</name>
    <message>
        <source>Email :</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>クリックして写真を選択</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Teacher Profile</source>
        <translation>教師のプロフィール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>* Indicates mandatory fields</source>
        <translation>* は必須項目です</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>名&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>姓&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>名を入力してください。</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>姓を入力してください。</translation>
    </message>
    <message>
        <source>Unable to save the teacher profile.</source>
        <translation>教師のプロフィールを保存できません。</translation>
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
        <translation>垂直スクロールバー</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>A new Padlens update is available!</source>
        <translation>Padlens の新しい更新があります。</translation>
    </message>
    <message>
        <source>There is a new Padlens firmware update available now.
Please contact your IT staff to update your Padlens.</source>
        <translation>Padlens の新しいファームウェア更新があります。
Padlens の更新については IT 担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Always check if there is Padlens update at startup.</source>
        <translation>起動時に Padlens の更新を常に確認する。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UploadCreatePath</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>New folder name :</source>
        <translation>新しいフォルダー名:</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>新しいフォルダー名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A folder name cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot hold &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>フォルダー名を空白、「.」、「..」にすることはできません。また、「/」、「\」、制御文字を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>UploadItem</name>
    <message>
        <source>Title :</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>一覧から削除</translation>
    </message>
</context>
<context>
    <name>UploadMainWidget</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Your account :</source>
        <translation>アカウント:</translation>
    </message>
    <message>
        <source>Folder :</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>公開設定:</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Upload to YouTube</source>
        <translation>YouTube にアップロード</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Facebook にアップロード</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Dropbox にアップロード</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Google フォト にアップロード</translation>
    </message>
    <message>
        <source>Upload to Ftp</source>
        <translation>FTP にアップロード</translation>
    </message>
    <message>
        <source>Upload to Google Drive</source>
        <translation>Google ドライブにアップロード</translation>
    </message>
    <message>
        <source>Title cannot be empty.</source>
        <translation>タイトルを入力してください。</translation>
    </message>
    <message>
        <source>Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened.</source>
        <translation>YouTube の上限を超えるタイトル、説明、キーワードがあります。短くしてアップロードします。</translation>
    </message>
    <message>
        <source>The video %1 could not be prepared for uploading.</source>
        <translation>ビデオ %1 をアップロード用に準備できませんでした。</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Corvik2 does not have permission to upload files to your account. Do you want to grant permission to Corvik2?</source>
        <translation>Corvik2 にはお使いのアカウントにファイルをアップロードする権限がありません。Corvik2 に権限を与えますか?</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. The account serves this session only.</source>
        <translation>このコンピューターにはキーリングがないため、パスワードを保存できません。このアカウントは今回のセッションでのみ使用されます。</translation>
    </message>
</context>
<context>
    <name>UploadManager</name>
    <message>
        <source>Upload Manager</source>
        <translation>アップロードマネージャー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>Google ドライブ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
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
        <translation>Google フォト</translation>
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
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>分割中</translation>
    </message>
    <message>
        <source>Sign in to %1 again</source>
        <translation>%1 にもう一度サインインしてください</translation>
    </message>
</context>
<context>
    <name>UploadPopupWidget</name>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google フォト</translation>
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
        <translation>Google ドライブ</translation>
    </message>
</context>
<context>
    <name>UpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>書画カメラ</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>画像を送信</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Web カメラ</translation>
    </message>
    <message>
        <source>Rearrange window</source>
        <translation>ウィンドウを並べ替え</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Number of cameras</source>
        <translation>カメラの数</translation>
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
        <source>Which camera will you want to replace?</source>
        <translation>どのカメラを置き換えますか?</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>サブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>1 camera</source>
        <translation>カメラ 1 台</translation>
    </message>
    <message>
        <source>2 cameras</source>
        <translation>カメラ 2 台</translation>
    </message>
    <message>
        <source>3 cameras</source>
        <translation>カメラ 3 台</translation>
    </message>
</context>
<context>
    <name>ValidationAndResultDlg</name>
    <message>
        <source>Validating...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The user name or password is incorrect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;ユーザー名またはパスワードが正しくありません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;YouTube access cannot user account with &apos;@&apos;!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;YouTube には「@」を含むアカウントではアクセスできません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The web service is currently unreachable.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;現在 Web サービスに接続できません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Cannot connect to the web service.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Web サービスに接続できません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The Internet is currently disconnected.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;現在インターネットに接続されていません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The network access has timed out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;ネットワークへのアクセスがタイムアウトしました。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Network protocol error. Please contact technical support.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;ネットワークプロトコルのエラーです。テクニカルサポートにお問い合わせください。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Authorization failed.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;認証に失敗しました。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Too many attempts have been made. Please try again later.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;試行回数が多すぎます。しばらくしてからもう一度お試しください。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This linked account does not have enough privilege!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;リンクされたアカウントの権限が不足しています。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This site is not set up on this computer.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;このサイトはこのコンピューターで設定されていません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;An unknown error has occurred with the network.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;ネットワークで不明なエラーが発生しました。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Validated Successfully</source>
        <translation>確認できました</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to the site again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;サイトにもう一度サインインしてください。アップロードの許可が取り消されたか、期限が切れました。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to %1 again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;%1 にもう一度サインインしてください。アップロードの許可が取り消されたか、期限が切れました。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VelorClassManagement</name>
    <message>
        <source>Students</source>
        <translation>生徒</translation>
    </message>
    <message>
        <source>Add student</source>
        <translation>生徒を追加</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>過去 1 週間</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>すべての生徒</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>生徒 ID</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>From other classes</source>
        <translation>他のクラスから</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this student?</source>
        <translation>この生徒を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Select destination class to duplicate student.</source>
        <translation>生徒の複製先のクラスを選択してください。</translation>
    </message>
    <message>
        <source>Select destination class to move student.</source>
        <translation>生徒の移動先のクラスを選択してください。</translation>
    </message>
    <message>
        <source>Failed to duplicate the student.</source>
        <translation>生徒の複製に失敗しました。</translation>
    </message>
    <message>
        <source>Unable to move student because the Student ID does not exist.</source>
        <translation>生徒 ID が存在しないため、生徒を移動できません。</translation>
    </message>
    <message>
        <source>Failed to join student.</source>
        <translation>生徒の追加に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to remove class student.</source>
        <translation>クラスからの生徒の削除に失敗しました。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
</context>
<context>
    <name>VelorRecorder</name>
    <message>
        <source>The directory does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>There is not enough disk space.</source>
        <translation>ディスクの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Unable to record video because the required codec is missing.</source>
        <translation>必要なコーデックがないため、録画できません。</translation>
    </message>
    <message>
        <source>Unable to record video because a part of the program is missing: %1</source>
        <translation>プログラムの一部が見つからないため、録画できません: %1</translation>
    </message>
    <message>
        <source>The recording has stopped because the recorded video has reached the maximum size.</source>
        <translation>録画ファイルが最大サイズに達したため、録画を停止しました。</translation>
    </message>
    <message>
        <source>The recording has stopped because of an error.</source>
        <translation>エラーのため録画を停止しました。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>録画を開始できませんでした。</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>接続先</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>About Corvik2...</source>
        <translation>Corvik2 について...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ViewerBarPanel</name>
    <message>
        <source>Media Library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>書画カメラ</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>画像を送信</translation>
    </message>
    <message>
        <source>PIP mode</source>
        <translation>PIP モード</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Normal screen</source>
        <translation>通常画面</translation>
    </message>
</context>
<context>
    <name>VisionMainImpl</name>
    <message>
        <source>Usb bandwidth is not sufficient at the moment.</source>
        <translation>現在、USB の帯域幅が不足しています。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Padlens のアクセスパスワードを入力</translation>
    </message>
    <message>
        <source>Please enter the access password for this Padlens:</source>
        <translation>この Padlens のアクセスパスワードを入力してください:</translation>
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
    <name>WaitValidateDialog</name>
    <message>
        <source>Dropbox upload</source>
        <translation>Dropbox へのアップロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Before you start to upload your documents, please make sure that you have logged into the dropbox account in your web browser.</source>
        <translation>ドキュメントのアップロードを始める前に、Web ブラウザーで Dropbox アカウントにログインしていることを確認してください。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WbAnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>ウィンドウを選択</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>オブジェクトを選択</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>全画面録画</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>全画面キャプチャ</translation>
    </message>
</context>
<context>
    <name>WbAnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>色を選択...</translation>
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
        <translation>太線</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>両矢印</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>点線</translation>
    </message>
</context>
<context>
    <name>WbAnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>円の輪郭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>四角形の輪郭</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>楕円の輪郭</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>三角形の輪郭</translation>
    </message>
</context>
<context>
    <name>WbAnnotationText</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
</context>
<context>
    <name>WbUpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>書画カメラ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>画像を送信</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
</context>
<context>
    <name>WebSignIn</name>
    <message>
        <source>Sign-in was cancelled. You can close this tab.</source>
        <translation>サインインはキャンセルされました。このタブを閉じてかまいません。</translation>
    </message>
    <message>
        <source>You can close this tab.</source>
        <translation>このタブを閉じてかまいません。</translation>
    </message>
</context>
<context>
    <name>WhiteboardWidget</name>
    <message>
        <source>Whiteboard page</source>
        <translation>ホワイトボードのページ</translation>
    </message>
    <message>
        <source>Show tool bar</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>上部バーを表示</translation>
    </message>
    <message>
        <source>You can only drag image files.</source>
        <translation>ドラッグできるのは画像ファイルのみです。</translation>
    </message>
</context>
</TS>
