<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>About Corvik2</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontal scroll bar</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlColor</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Choose color...</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Medium line</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Thick line</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Plain line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Double arrow</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Dotted line</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlShape</name>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Circle outline</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rectangle outline</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Ellipse outline</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Triangle outline</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlText</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>AnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>Select window</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Select object</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>Full screen recording</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>Full screen capture</translation>
    </message>
</context>
<context>
    <name>AnnotationBaseCtrl</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>AnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Choose color...</translation>
    </message>
</context>
<context>
    <name>AnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Medium line</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Thick line</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Plain line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Double arrow</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Dotted line</translation>
    </message>
</context>
<context>
    <name>AnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Circle outline</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rectangle outline</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Ellipse outline</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Triangle outline</translation>
    </message>
</context>
<context>
    <name>AnnotationText</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>BulgeEffectOptions</name>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>CanvasEditor</name>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>Insufficient memory.</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>Undo Insert Image File</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Undo Delete</translation>
    </message>
    <message>
        <source>Undo Clear All</source>
        <translation>Undo Clear All</translation>
    </message>
</context>
<context>
    <name>CapCtrlContinue</name>
    <message>
        <source>Start or stop</source>
        <translation>Start or stop</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>HQ</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Warning: The recording will pause for a split second each time the HQ capture feature is triggered</source>
        <translation>Warning: The recording will pause for a split second each time the HQ capture feature is triggered</translation>
    </message>
    <message>
        <source>capture is started.</source>
        <translation>capture is started.</translation>
    </message>
</context>
<context>
    <name>CaptureBaseCtrl</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>High quality capture</source>
        <translation>High quality capture</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>Area capture</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>Continuous capture</translation>
    </message>
</context>
<context>
    <name>ClassFolderItem</name>
    <message>
        <source>Class document</source>
        <translation>Class document</translation>
    </message>
</context>
<context>
    <name>ClassIconView</name>
    <message>
        <source>All students</source>
        <translation>All students</translation>
    </message>
</context>
<context>
    <name>ClassIconWidget</name>
    <message>
        <source>Class Information</source>
        <translation>Class Information</translation>
    </message>
    <message>
        <source>Edit Students</source>
        <translation>Edit Students</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
</context>
<context>
    <name>ClassInfoDialog</name>
    <message>
        <source>Title&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Title&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Grade :</source>
        <translation>Grade :</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Passcode :</source>
        <translation>Passcode :</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Passcode</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* Indicates required fields</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>Class Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kindergarten</source>
        <translation>Kindergarten</translation>
    </message>
    <message>
        <source>Higher Education</source>
        <translation>Higher Education</translation>
    </message>
    <message>
        <source>Show passcode</source>
        <translation>Show passcode</translation>
    </message>
    <message>
        <source>Title field cannot be empty.</source>
        <translation>Title field cannot be empty.</translation>
    </message>
    <message>
        <source>Hide passcode</source>
        <translation>Hide passcode</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6th</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8th</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9th</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10th</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11th</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12th</translation>
    </message>
</context>
<context>
    <name>ClassManager</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Add class</source>
        <translation>Add class</translation>
    </message>
    <message>
        <source>Cloud storage</source>
        <translation>Cloud storage</translation>
    </message>
    <message>
        <source>Teacher profile</source>
        <translation>Teacher profile</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>There is no class for you to select, please create a new one by pressing &quot;       &quot;.</source>
        <translation>There is no class for you to select, please create a new one by pressing &quot;       &quot;.</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Date created</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Select one class</source>
        <translation>Select one class</translation>
    </message>
    <message>
        <source>A class with this title already exists.</source>
        <translation>A class with this title already exists.</translation>
    </message>
    <message>
        <source>Unable to save the class.</source>
        <translation>Unable to save the class.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this class?</source>
        <translation>Are you sure you want to delete this class?</translation>
    </message>
    <message>
        <source>Unable to delete the class.</source>
        <translation>Unable to delete the class.</translation>
    </message>
    <message>
        <source>Export Class</source>
        <translation>Export Class</translation>
    </message>
    <message>
        <source>Class exported successfully</source>
        <translation>Class exported successfully</translation>
    </message>
    <message>
        <source>Import Class</source>
        <translation>Import Class</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Class database</translation>
    </message>
    <message>
        <source>This class is open in the classroom. Close the class first, then change, export or disable it.</source>
        <translation>This class is open in the classroom. Close the class first, then change, export or disable it.</translation>
    </message>
    <message>
        <source>Disable the class &quot;%1&quot;? It is kept with its students but no longer listed here: Sort &gt; Disabled lists it, where it can be enabled again.</source>
        <translation>Disable the class &quot;%1&quot;? It is kept with its students but no longer listed here: Sort &gt; Disabled lists it, where it can be enabled again.</translation>
    </message>
    <message>
        <source>The class could not be exported.</source>
        <translation>The class could not be exported.</translation>
    </message>
    <message>
        <source>The class could not be imported.</source>
        <translation>The class could not be imported.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; was imported.</source>
        <translation>The class &quot;%1&quot; was imported.</translation>
    </message>
    <message>
        <source>A class is open in the classroom. Close the class first, then import, export or restore classes.</source>
        <translation>A class is open in the classroom. Close the class first, then import, export or restore classes.</translation>
    </message>
</context>
<context>
    <name>ClassPanelWidget</name>
    <message>
        <source>No class is open.</source>
        <translation>No class is open.</translation>
    </message>
    <message>
        <source>Class name : </source>
        <translation>Class name : </translation>
    </message>
    <message>
        <source>Switch class</source>
        <translation>Switch class</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Press &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; to choose a class and start teaching.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Press &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; to choose a class and start teaching.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassPushImageItem</name>
    <message>
        <source>Push image</source>
        <translation>Push image</translation>
    </message>
    <message>
        <source>Pushed %1</source>
        <translation>Pushed %1</translation>
    </message>
</context>
<context>
    <name>ClassThumbnailView</name>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; could not be opened: the class network could not start. Another program may be using the class port %2. Close it and choose the class again.</source>
        <translation>The class &quot;%1&quot; could not be opened: the class network could not start. Another program may be using the class port %2. Close it and choose the class again.</translation>
    </message>
    <message>
        <source>The pushed picture was sent to the students but could not be saved in &quot;%1&quot;. Check that the disk has room and that the folder can be written.</source>
        <translation>The pushed picture was sent to the students but could not be saved in &quot;%1&quot;. Check that the disk has room and that the folder can be written.</translation>
    </message>
</context>
<context>
    <name>ClassViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Student tiles</source>
        <translation>Student tiles</translation>
    </message>
    <message numerus="yes">
        <source>%n students online</source>
        <translation>
            <numerusform>%n student online</numerusform>
            <numerusform>%n students online</numerusform>
        </translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Pictures that students send cannot be saved (%1). Check that the disk has room and that the folder &quot;%2&quot; can be written.</source>
        <translation>Pictures that students send cannot be saved (%1). Check that the disk has room and that the folder &quot;%2&quot; can be written.</translation>
    </message>
    <message>
        <source>None of the selected students is online: only students online can be praised.</source>
        <translation>None of the selected students is online: only students online can be praised.</translation>
    </message>
    <message>
        <source>Select the students to praise first: a click on a tile adds it to the selection, a second click removes it.</source>
        <translation>Select the students to praise first: a click on a tile adds it to the selection, a second click removes it.</translation>
    </message>
    <message>
        <source>A device with the student ID &quot;%1&quot; was refused: no student of this class has that ID. Add the student to the class, or correct the ID set on the device.</source>
        <translation>A device with the student ID &quot;%1&quot; was refused: no student of this class has that ID. Add the student to the class, or correct the ID set on the device.</translation>
    </message>
</context>
<context>
    <name>ClassWindows</name>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>The file is not a class package of this kind, or the name is taken already.</source>
        <translation>The file is not a class package of this kind, or the name is taken already.</translation>
    </message>
    <message>
        <source>The file is damaged or is not a class package.</source>
        <translation>The file is damaged or is not a class package.</translation>
    </message>
    <message>
        <source>There is not enough free space there.</source>
        <translation>There is not enough free space there.</translation>
    </message>
    <message>
        <source>A class with this title exists already.</source>
        <translation>A class with this title exists already.</translation>
    </message>
    <message>
        <source>The cloud storage cannot be reached.</source>
        <translation>The cloud storage cannot be reached.</translation>
    </message>
    <message>
        <source>Another program holds the class database.</source>
        <translation>Another program holds the class database.</translation>
    </message>
    <message>
        <source>The package could not be read, written or transferred: it may be damaged, the disk full or the connection lost.</source>
        <translation>The package could not be read, written or transferred: it may be damaged, the disk full or the connection lost.</translation>
    </message>
    <message>
        <source>Error code 0x%1.</source>
        <translation>Error code 0x%1.</translation>
    </message>
</context>
<context>
    <name>CloudStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Storage Setting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>You can manage your class information in cloud storage here.</source>
        <translation>You can manage your class information in cloud storage here.</translation>
    </message>
    <message>
        <source>Class information</source>
        <translation>Class information</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Back up your class information</source>
        <translation>Back up your class information</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Backup...</translation>
    </message>
    <message>
        <source>Export full classes to Dropbox failed!</source>
        <translation>Export full classes to Dropbox failed!</translation>
    </message>
    <message>
        <source>Export full classes to Google Drive failed!</source>
        <translation>Export full classes to Google Drive failed!</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restore...</translation>
    </message>
    <message>
        <source>Load backup package from Dropbox failed!</source>
        <translation>Load backup package from Dropbox failed!</translation>
    </message>
    <message>
        <source>Load backup package from Google Drive failed!</source>
        <translation>Load backup package from Google Drive failed!</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>Backup does not exist!</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>Restore full classes failed! The class database is as it was before.</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Delete...</translation>
    </message>
    <message>
        <source>Remove backup on Dropbox failed!</source>
        <translation>Remove backup on Dropbox failed!</translation>
    </message>
    <message>
        <source>Remove backup on Google Drive failed!</source>
        <translation>Remove backup on Google Drive failed!</translation>
    </message>
    <message>
        <source>The classes were backed up as %1.</source>
        <translation>The classes were backed up as %1.</translation>
    </message>
</context>
<context>
    <name>ComparsionImageItem</name>
    <message>
        <source>Please insert image or 
 camera to compare</source>
        <translation>Please insert image or 
 camera to compare</translation>
    </message>
</context>
<context>
    <name>ComparsionView</name>
    <message>
        <source>Side by side panes</source>
        <translation>Side by side panes</translation>
    </message>
    <message>
        <source>You can only compare up to 6 items at the same time.</source>
        <translation>You can only compare up to 6 items at the same time.</translation>
    </message>
    <message>
        <source>You can only compare up to 6 image files at a time.</source>
        <translation>You can only compare up to 6 image files at a time.</translation>
    </message>
    <message>
        <source>Dizezi can not be replaced !</source>
        <translation>Dizezi can not be replaced !</translation>
    </message>
</context>
<context>
    <name>ComparsionVisionItem</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Please select camera source</source>
        <translation>Please select camera source</translation>
    </message>
</context>
<context>
    <name>CompositeWidget</name>
    <message>
        <source>Recording is still running. Are you sure you want to exit Corvik2?</source>
        <translation>Recording is still running. Are you sure you want to exit Corvik2?</translation>
    </message>
    <message>
        <source>Uploader is still running. Are you sure you want to exit Corvik2?</source>
        <translation>Uploader is still running. Are you sure you want to exit Corvik2?</translation>
    </message>
</context>
<context>
    <name>Corvik2Main</name>
    <message>
        <source>Corvik2 cannot start: %1</source>
        <translation>Corvik2 cannot start: %1</translation>
    </message>
</context>
<context>
    <name>DeleteFolderDialog</name>
    <message>
        <source>Delete Folder &quot;%1&quot;</source>
        <translation>Delete Folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>Cannot remove this folder</source>
        <translation>Cannot remove this folder</translation>
    </message>
</context>
<context>
    <name>DesktopOpening</name>
    <message>
        <source>No file manager on this computer could open the folder &quot;%1&quot;.</source>
        <translation>No file manager on this computer could open the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>No program on this computer could open &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlBase</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>Auto adjust</translation>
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
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>Image adjustment</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Black and white</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlExposure</name>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlImgAdjustPanel</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Manual focus</source>
        <translation>Manual focus</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Straighten image</source>
        <translation>Straighten image</translation>
    </message>
    <message>
        <source>Color effect</source>
        <translation>Color effect</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlManualFocus</name>
    <message>
        <source>Near</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Far</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlMisc</name>
    <message>
        <source>Text mode</source>
        <translation>Text mode</translation>
    </message>
    <message>
        <source>Motion mode</source>
        <translation>Motion mode</translation>
    </message>
    <message>
        <source>Infinite mode</source>
        <translation>Infinite mode</translation>
    </message>
    <message>
        <source>Macro mode</source>
        <translation>Macro mode</translation>
    </message>
    <message>
        <source>Microscope mode</source>
        <translation>Microscope mode</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlStraighten</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Reset angle</source>
        <translation>Reset angle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlWhiteBalance</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>White balance preset 1</source>
        <translation>White balance preset 1</translation>
    </message>
    <message>
        <source>White balance preset 2</source>
        <translation>White balance preset 2</translation>
    </message>
    <message>
        <source>White balance preset 3</source>
        <translation>White balance preset 3</translation>
    </message>
    <message>
        <source>White balance preset 4</source>
        <translation>White balance preset 4</translation>
    </message>
    <message>
        <source>White balance preset 5</source>
        <translation>White balance preset 5</translation>
    </message>
</context>
<context>
    <name>DongleProgressWidget</name>
    <message>
        <source>Dongle is starting AP mode</source>
        <translation>Dongle is starting AP mode</translation>
    </message>
</context>
<context>
    <name>DropboxTokenRequestDialog</name>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Request token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Request token Failed!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Request token Complete!</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>File name cannot include</source>
        <translation>File name cannot include</translation>
    </message>
</context>
<context>
    <name>FileOperationDialog</name>
    <message>
        <source>%1 (no longer exists)</source>
        <translation>%1 (no longer exists)</translation>
    </message>
    <message>
        <source>%1 (a folder cannot go into itself)</source>
        <translation>%1 (a folder cannot go into itself)</translation>
    </message>
    <message>
        <source>%1 (holds a device, pipe or socket)</source>
        <translation>%1 (holds a device, pipe or socket)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstLayerWidget</name>
    <message>
        <source>Auto hide</source>
        <translation>Auto hide</translation>
    </message>
</context>
<context>
    <name>FolderExplorer</name>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upload folder cannot be empty!</source>
        <translation>Upload folder cannot be empty!</translation>
    </message>
    <message>
        <source>Link not shown if non-public folder is selected.</source>
        <translation>Link not shown if non-public folder is selected.</translation>
    </message>
</context>
<context>
    <name>GlassEffectOptions</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Menu of %1</source>
        <translation>Menu of %1</translation>
    </message>
</context>
<context>
    <name>ImageComparsionWidget</name>
    <message>
        <source>Show tool bar</source>
        <translation>Show tool bar</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>Show top bar</translation>
    </message>
    <message>
        <source>You can only compare image files.</source>
        <translation>You can only compare image files.</translation>
    </message>
</context>
<context>
    <name>ImportStudentDialog</name>
    <message>
        <source>Source file :</source>
        <translation>Source file :</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Source file</translation>
    </message>
    <message>
        <source>Choose the source file</source>
        <translation>Choose the source file</translation>
    </message>
    <message>
        <source>Click link below to download student sample file.</source>
        <translation>Click link below to download student sample file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Student sample.csv</source>
        <translation>Student sample.csv</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>Import students</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>The sample file could not be saved as %1.</source>
        <translation>The sample file could not be saved as %1.</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>Class packages</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV files</translation>
    </message>
    <message>
        <source>Choose the student list (CSV) or the class package to import first.</source>
        <translation>Choose the student list (CSV) or the class package to import first.</translation>
    </message>
</context>
<context>
    <name>ImportStudentIconWidget</name>
    <message>
        <source>Same ID</source>
        <translation>Same ID</translation>
    </message>
</context>
<context>
    <name>ImportStudentsProfile</name>
    <message>
        <source>Please select students to import into your class database.</source>
        <translation>Please select students to import into your class database.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>Import Student&apos;s Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Select at least one student!</source>
        <translation>Select at least one student!</translation>
    </message>
    <message>
        <source>Importing students...</source>
        <translation>Importing students...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s) imported.</source>
        <translation>
            <numerusform>%n student imported.</numerusform>
            <numerusform>%n students imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines without a student ID were skipped: %1.</source>
        <translation>Lines without a student ID were skipped: %1.</translation>
    </message>
    <message>
        <source>Lines whose student ID is longer than 256 bytes were skipped: %1.</source>
        <translation>Lines whose student ID is longer than 256 bytes were skipped: %1.</translation>
    </message>
    <message>
        <source>Lines that are too long were skipped: %1.</source>
        <translation>Lines that are too long were skipped: %1.</translation>
    </message>
    <message>
        <source>These student IDs appear more than once; only their first line was imported: %1.</source>
        <translation>These student IDs appear more than once; only their first line was imported: %1.</translation>
    </message>
    <message>
        <source>No class has these subjects, so nobody joined them: %1.</source>
        <translation>No class has these subjects, so nobody joined them: %1.</translation>
    </message>
    <message>
        <source>These students could not be written: %1.</source>
        <translation>These students could not be written: %1.</translation>
    </message>
</context>
<context>
    <name>ImportStudentsReplace</name>
    <message>
        <source>The following students&apos; profiles already exist. Please select the students to replace.</source>
        <translation>The following students&apos; profiles already exist. Please select the students to replace.</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Yes to all</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>Import Student&apos;s Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Students</translation>
    </message>
</context>
<context>
    <name>InputIpDialog</name>
    <message>
        <source>Please key the IP for search Padlens</source>
        <translation>Please key the IP for search Padlens</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>IP Search</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>InsidePanel</name>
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
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>InvaildIpDialog</name>
    <message>
        <source>IP Search</source>
        <translation>IP Search</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Not a valid IP address.</source>
        <translation>Not a valid IP address.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The IP to a Successful Search.
 You can select this Padlens in main page now.</source>
        <translation>The IP to a Successful Search.
 You can select this Padlens in main page now.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>KiruVision</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>About Corvik2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Press &quot;ESC&quot; to exit full screen</source>
        <translation>Press &quot;ESC&quot; to exit full screen</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Class Management...</source>
        <translation>Class Management...</translation>
    </message>
</context>
<context>
    <name>LocalStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Storage Setting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export full classes</source>
        <translation>Export full classes</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>Local side</translation>
    </message>
    <message>
        <source>You can import &amp; export your class information in local storage here.</source>
        <translation>You can import &amp; export your class information in local storage here.</translation>
    </message>
    <message>
        <source>Import full classes</source>
        <translation>Import full classes</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>Import students</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Export full classes failed!</source>
        <translation>Export full classes failed!</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>There is not enough free space for the package there.</source>
        <translation>There is not enough free space for the package there.</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Load backup package from local failed!</source>
        <translation>Load backup package from local failed!</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>Backup does not exist!</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>Restore full classes failed! The class database is as it was before.</translation>
    </message>
    <message>
        <source>The student list %1 cannot be opened.</source>
        <translation>The student list %1 cannot be opened.</translation>
    </message>
    <message>
        <source>The student list %1 is too large to be a student list.</source>
        <translation>The student list %1 is too large to be a student list.</translation>
    </message>
    <message>
        <source>The student list %1 is not a text file. Save it as CSV (comma separated values) and try again.</source>
        <translation>The student list %1 is not a text file. Save it as CSV (comma separated values) and try again.</translation>
    </message>
    <message>
        <source>The student list %1 cannot be read: the quotes opened in line %2 are never closed.</source>
        <translation>The student list %1 cannot be read: the quotes opened in line %2 are never closed.</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>Class packages</translation>
    </message>
    <message>
        <source>The classes were exported to %1.</source>
        <translation>The classes were exported to %1.</translation>
    </message>
    <message>
        <source>No student could be read from the student list %1.</source>
        <translation>No student could be read from the student list %1.</translation>
    </message>
    <message>
        <source>It holds no line below its header.</source>
        <translation>It holds no line below its header.</translation>
    </message>
    <message>
        <source>Each line needs first name, last name and student ID, separated by commas, semicolons or tabs as in the header line.</source>
        <translation>Each line needs first name, last name and student ID, separated by commas, semicolons or tabs as in the header line.</translation>
    </message>
</context>
<context>
    <name>LoginErrorDlg</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>The username or password is incorrect</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Please key in your user name and        password.</source>
        <translation>Please key in your user name and        password.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>UserName :</source>
        <translation>UserName :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation>Stay signed in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source> login</source>
        <translation> login</translation>
    </message>
    <message>
        <source>The server address is not valid. Type the server&apos;s name or address, a colon and a port number if needed (for example ftp.school.example:21).</source>
        <translation>The server address is not valid. Type the server&apos;s name or address, a colon and a port number if needed (for example ftp.school.example:21).</translation>
    </message>
</context>
<context>
    <name>MEBaseThumbnailView</name>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MEBaseViewWidget</name>
    <message>
        <source>New name</source>
        <translation>New name</translation>
    </message>
</context>
<context>
    <name>MEPopupMessageCenter</name>
    <message>
        <source>File name cannot contain following characters:</source>
        <translation>File name cannot contain following characters:</translation>
    </message>
    <message>
        <source>Unable to delete file.
This file may be read-only or in use.</source>
        <translation>Unable to delete file.
This file may be read-only or in use.</translation>
    </message>
    <message>
        <source>This file is in upload queue.</source>
        <translation>This file is in upload queue.</translation>
    </message>
    <message>
        <source>Unable to delete folder</source>
        <translation>Unable to delete folder</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <source>The file is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>The file is being used by another person or program.
Close any programs that might be using it and try again.</translation>
    </message>
    <message>
        <source>The folder is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>The folder is being used by another person or program.
Close any programs that might be using it and try again.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>You cannot upload an image file to YouTube.</source>
        <translation>You cannot upload an image file to YouTube.</translation>
    </message>
    <message>
        <source>You can only compare image file</source>
        <translation>You can only compare image file</translation>
    </message>
    <message>
        <source>Selected file type cannot be uploaded</source>
        <translation>Selected file type cannot be uploaded</translation>
    </message>
    <message>
        <source>A file name, its extension included, may be at most 255 bytes long: 255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or Japanese characters.</source>
        <translation>A file name, its extension included, may be at most 255 bytes long: 255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or Japanese characters.</translation>
    </message>
</context>
<context>
    <name>MEViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>These items were not taken:</source>
        <translation>These items were not taken:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MajorControlPanel</name>
    <message>
        <source>Camera controls</source>
        <translation>Camera controls</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Presentation tools</source>
        <translation>Presentation tools</translation>
    </message>
    <message>
        <source>Widget mode</source>
        <translation>Widget mode</translation>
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
        <translation>Compare images</translation>
    </message>
    <message>
        <source>Upload media</source>
        <translation>Upload media</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Create new folder</translation>
    </message>
    <message>
        <source>Open upload manager</source>
        <translation>Open upload manager</translation>
    </message>
    <message>
        <source>Class online information</source>
        <translation>Class online information</translation>
    </message>
    <message>
        <source>Class management</source>
        <translation>Class management</translation>
    </message>
    <message>
        <source>Class logout</source>
        <translation>Class logout</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Open in the file manager</source>
        <translation>Open in the file manager</translation>
    </message>
</context>
<context>
    <name>MicrophoneChooser</name>
    <message>
        <source>No microphone found</source>
        <translation>No microphone found</translation>
    </message>
</context>
<context>
    <name>ModeCapture</name>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>Cannot save image because destination directory cannot be accessed.</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>Cannot save image because disk is full.</translation>
    </message>
    <message>
        <source>Cannot save image because the capture file name cannot be used.</source>
        <translation>Cannot save image because the capture file name cannot be used.</translation>
    </message>
    <message>
        <source>Cannot save image because the file could not be written.</source>
        <translation>Cannot save image because the file could not be written.</translation>
    </message>
</context>
<context>
    <name>MoveFolderDialog</name>
    <message>
        <source>Copy files</source>
        <translation>Copy files</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>Move files</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot;</source>
        <translation>Copy &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot;</source>
        <translation>Move &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move folder</source>
        <translation>Move folder</translation>
    </message>
    <message>
        <source>Cannot move this folder</source>
        <translation>Cannot move this folder</translation>
    </message>
    <message>
        <source>Copy folder</source>
        <translation>Copy folder</translation>
    </message>
    <message>
        <source>Cannot copy this folder</source>
        <translation>Cannot copy this folder</translation>
    </message>
</context>
<context>
    <name>MyFavoriteCheckBox</name>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>is being used, so you can not remove it from My Padlens.</translation>
    </message>
</context>
<context>
    <name>NamingPage</name>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: it is not available or files cannot be saved in it. The previous folder is kept.</source>
        <translation>The folder &quot;%1&quot; cannot be used: it is not available or files cannot be saved in it. The previous folder is kept.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorDlg</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Network error !</source>
        <translation>Network error !</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Subnet :</source>
        <translation>Subnet :</translation>
    </message>
    <message>
        <source>DocCam IP address range :</source>
        <translation>DocCam IP address range :</translation>
    </message>
    <message>
        <source>First number of the camera address</source>
        <translation>First number of the camera address</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Channel :</source>
        <translation>Channel :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Second number of the camera address</source>
        <translation>Second number of the camera address</translation>
    </message>
    <message>
        <source>Third number of the camera address</source>
        <translation>Third number of the camera address</translation>
    </message>
    <message>
        <source>Fourth number of the camera address</source>
        <translation>Fourth number of the camera address</translation>
    </message>
    <message>
        <source>The first number of the camera address</source>
        <translation>The first number of the camera address</translation>
    </message>
    <message>
        <source>The second number of the camera address</source>
        <translation>The second number of the camera address</translation>
    </message>
    <message>
        <source>The third number of the camera address</source>
        <translation>The third number of the camera address</translation>
    </message>
    <message>
        <source>The fourth number of the camera address</source>
        <translation>The fourth number of the camera address</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 255.</source>
        <translation>%1 must be a whole number from 0 to 255.</translation>
    </message>
    <message>
        <source>The camera address cannot be 0.0.0.0.</source>
        <translation>The camera address cannot be 0.0.0.0.</translation>
    </message>
    <message>
        <source>%1 must be %2 or less, so that the %3 camera addresses end at 255.</source>
        <translation>%1 must be %2 or less, so that the %3 camera addresses end at 255.</translation>
    </message>
    <message>
        <source>Choose a channel from 1 to 11.</source>
        <translation>Choose a channel from 1 to 11.</translation>
    </message>
    <message>
        <source>The subnet mask of the dongle is not usable; read the dongle&apos;s configuration again.</source>
        <translation>The subnet mask of the dongle is not usable; read the dongle&apos;s configuration again.</translation>
    </message>
</context>
<context>
    <name>OverlappedWidget</name>
    <message>
        <source>Unable to save image because the destination directory does not exist or disk space is full.</source>
        <translation>Unable to save image because the destination directory does not exist or disk space is full.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because the OCR runtime cannot be initialized.</source>
        <translation>Unable to start Text-to-Speech because the OCR runtime cannot be initialized.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is no camera picture.</source>
        <translation>Unable to start Text-to-Speech because there is no camera picture.</translation>
    </message>
    <message>
        <source>There is not enough memory to run Text-to-Speech.</source>
        <translation>There is not enough memory to run Text-to-Speech.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <source>Recognizing...</source>
        <translation>Recognizing...</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is error reported from the OCR runtime.</source>
        <translation>Unable to start Text-to-Speech because there is error reported from the OCR runtime.</translation>
    </message>
    <message>
        <source>No text was found in the picture.</source>
        <translation>No text was found in the picture.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because another Text-to-Speech is running.</source>
        <translation>Unable to start Text-to-Speech because another Text-to-Speech is running.</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Live picture</translation>
    </message>
</context>
<context>
    <name>PadlensPage</name>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>My Padlens</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>My Padlens: %1</source>
        <translation>My Padlens: %1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>not marked</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>The configuration tool &quot;%1&quot; could not be started. It may not be installed.</source>
        <translation>The configuration tool &quot;%1&quot; could not be started. It may not be installed.</translation>
    </message>
</context>
<context>
    <name>PanelWidget</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found. If it is on a removable drive, connect the drive.</source>
        <translation>The folder &quot;%1&quot; cannot be found. If it is on a removable drive, connect the drive.</translation>
    </message>
</context>
<context>
    <name>PassThroughOverlay</name>
    <message>
        <source>Not transparent</source>
        <translation>Not transparent</translation>
    </message>
    <message>
        <source>Semi transparent</source>
        <translation>Semi transparent</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PipBarPanel</name>
    <message>
        <source>Close PIP toolbar</source>
        <translation>Close PIP toolbar</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>Move to bottom left</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>Move to top right</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>Move to bottom right</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>Move to top left</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Enlarge</translation>
    </message>
</context>
<context>
    <name>PipWidget</name>
    <message>
        <source>Reduce</source>
        <translation>Reduce</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Enlarge</translation>
    </message>
</context>
<context>
    <name>PushImageProgressBar</name>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Undo Move</source>
        <translation>Undo Move</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>Insufficient memory.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Undo Freehand</source>
        <translation>Undo Freehand</translation>
    </message>
    <message>
        <source>Undo Line</source>
        <translation>Undo Line</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>Undo Insert Image File</translation>
    </message>
    <message>
        <source>Undo Shape</source>
        <translation>Undo Shape</translation>
    </message>
    <message>
        <source>Undo Text</source>
        <translation>Undo Text</translation>
    </message>
    <message>
        <source>Undo Highlighter</source>
        <translation>Undo Highlighter</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Undo Delete</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>Insufficient memory.</source>
        <translation>Insufficient memory.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undo Eraser</source>
        <translation>Undo Eraser</translation>
    </message>
    <message>
        <source>Unable to read due to invalid format.</source>
        <translation>Unable to read due to invalid format.</translation>
    </message>
    <message>
        <source>Unable to read corrupted data.</source>
        <translation>Unable to read corrupted data.</translation>
    </message>
    <message>
        <source>File name cannot contain the following characters:</source>
        <translation>File name cannot contain the following characters:</translation>
    </message>
</context>
<context>
    <name>RecordCtrlBase</name>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mute voice</source>
        <translation>Mute voice</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Unmute voice</source>
        <translation>Unmute voice</translation>
    </message>
    <message>
        <source>Warning: The recording quality is reduced because HQ continuous capture is running.</source>
        <translation>Warning: The recording quality is reduced because HQ continuous capture is running.</translation>
    </message>
    <message>
        <source>The recording has stopped because the camera is no longer available.</source>
        <translation>The recording has stopped because the camera is no longer available.</translation>
    </message>
    <message>
        <source>Screen recording is not available because the recorder program &quot;%1&quot; cannot be started.</source>
        <translation>Screen recording is not available because the recorder program &quot;%1&quot; cannot be started.</translation>
    </message>
</context>
<context>
    <name>RollCallDialog</name>
    <message>
        <source>Class online information</source>
        <translation>Class online information</translation>
    </message>
    <message>
        <source>No class is open.</source>
        <translation>No class is open.</translation>
    </message>
    <message>
        <source>Class Name : </source>
        <translation>Class Name : </translation>
    </message>
    <message>
        <source>Teacher Name : </source>
        <translation>Teacher Name : </translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
</context>
<context>
    <name>RollCallDialogImpl</name>
    <message>
        <source>Class online information</source>
        <translation>Class online information</translation>
    </message>
</context>
<context>
    <name>RollCallStudentView</name>
    <message>
        <source>Teacher Name</source>
        <translation>Teacher Name</translation>
    </message>
</context>
<context>
    <name>RollCallStudentWidget</name>
    <message>
        <source>Student tiles</source>
        <translation>Student tiles</translation>
    </message>
</context>
<context>
    <name>RowListView</name>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Upload schedule</source>
        <translation>Upload schedule</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>When to upload?</source>
        <translation>When to upload?</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchPanelWidget</name>
    <message>
        <source>Search keyword</source>
        <translation>Search keyword</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source> %1 photo</source>
        <translation> %1 photo</translation>
    </message>
    <message>
        <source> %1 photos</source>
        <translation> %1 photos</translation>
    </message>
    <message>
        <source> %1 video</source>
        <translation> %1 video</translation>
    </message>
    <message>
        <source> %1 videos</source>
        <translation> %1 videos</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Search result: %1</source>
        <translation>Search result: %1</translation>
    </message>
</context>
<context>
    <name>SelectCamPanel</name>
    <message>
        <source>Doc Camera</source>
        <translation>Doc Camera</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>All wireless cameras</source>
        <translation>All wireless cameras</translation>
    </message>
    <message>
        <source>My wireless cameras</source>
        <translation>My wireless cameras</translation>
    </message>
</context>
<context>
    <name>SelectClass</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select a class</source>
        <translation>Select a class</translation>
    </message>
</context>
<context>
    <name>SelectDateMenu</name>
    <message>
        <source>1 week  </source>
        <translation>1 week  </translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>1 month  </source>
        <translation>1 month  </translation>
    </message>
    <message>
        <source>months</source>
        <translation>months</translation>
    </message>
</context>
<context>
    <name>SelectFromClassDialog</name>
    <message>
        <source>From other classes</source>
        <translation>From other classes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>You can select students from other classes to add to this class.</source>
        <translation>You can select students from other classes to add to this class.</translation>
    </message>
    <message>
        <source>From class</source>
        <translation>From class</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>All students</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Corvik2 Options</source>
        <translation>Corvik2 Options</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source> Personalize your document camera captured image</source>
        <translation> Personalize your document camera captured image</translation>
    </message>
    <message>
        <source>Use this prefix in filename:</source>
        <translation>Use this prefix in filename:</translation>
    </message>
    <message>
        <source>The prefix cannot contain any of the following characters: \ / : * ? &quot; &lt; &gt; | </source>
        <translation>The prefix cannot contain any of the following characters: \ / : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Use this suffix in filename:</source>
        <translation>Use this suffix in filename:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Default file location:</source>
        <translation>Default file location:</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>File format:</translation>
    </message>
    <message>
        <source>Always save captured image in hard disk</source>
        <translation>Always save captured image in hard disk</translation>
    </message>
    <message>
        <source>Open captured image with default image viewer</source>
        <translation>Open captured image with default image viewer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source> Personalize your document camera recorded video</source>
        <translation> Personalize your document camera recorded video</translation>
    </message>
    <message>
        <source>Video quality:</source>
        <translation>Video quality:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microphone:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Open recorded video with default media player</source>
        <translation>Open recorded video with default media player</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Text to Speech</translation>
    </message>
    <message>
        <source> Customize Text to Speech properties</source>
        <translation> Customize Text to Speech properties</translation>
    </message>
    <message>
        <source>Choose the voice you want to hear from Text to Speech:</source>
        <translation>Choose the voice you want to hear from Text to Speech:</translation>
    </message>
    <message>
        <source>Use the following text to preview the voice:</source>
        <translation>Use the following text to preview the voice:</translation>
    </message>
    <message>
        <source>Preview Voice</source>
        <translation>Preview Voice</translation>
    </message>
    <message>
        <source>Voice speed:</source>
        <translation>Voice speed:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source> Medium </source>
        <translation> Medium </translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Image process</source>
        <translation>Image process</translation>
    </message>
    <message>
        <source> Select the functions you want to use in image process</source>
        <translation> Select the functions you want to use in image process</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>Auto adjust</translation>
    </message>
    <message>
        <source>  Straighten image</source>
        <translation>  Straighten image</translation>
    </message>
    <message>
        <source>  White balance</source>
        <translation>  White balance</translation>
    </message>
    <message>
        <source>  Exposure</source>
        <translation>  Exposure</translation>
    </message>
    <message>
        <source>  Contrast</source>
        <translation>  Contrast</translation>
    </message>
    <message>
        <source>Text mode adjust</source>
        <translation>Text mode adjust</translation>
    </message>
    <message>
        <source>  Noise reduction</source>
        <translation>  Noise reduction</translation>
    </message>
    <message>
        <source>Padlens</source>
        <translation>Padlens</translation>
    </message>
    <message>
        <source>Padlens settings</source>
        <translation>Padlens settings</translation>
    </message>
    <message>
        <source>Choose type of WirelessCam:</source>
        <translation>Choose type of WirelessCam:</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>All Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>My Padlens</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>Can not detect any Padlens.</translation>
    </message>
    <message>
        <source>IP search for WirelessCam :</source>
        <translation>IP search for WirelessCam :</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP search for WirelessCam</source>
        <translation>IP search for WirelessCam</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>Flicker:</translation>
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
        <translation>Adding Padlens to Wi-Fi network : </translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network</source>
        <translation>Adding Padlens to Wi-Fi network</translation>
    </message>
    <message>
        <source>Advanced setting: </source>
        <translation>Advanced setting: </translation>
    </message>
    <message>
        <source>Advanced setting</source>
        <translation>Advanced setting</translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting :     </source>
        <translation>WirelessCam&apos;s bit-rate setting :     </translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting</source>
        <translation>WirelessCam&apos;s bit-rate setting</translation>
    </message>
    <message>
        <source>0.16 mbps</source>
        <translation>0.16 mbps</translation>
    </message>
    <message>
        <source>4.8 mbps</source>
        <translation>4.8 mbps</translation>
    </message>
    <message>
        <source>Always check if there is a new Padlens firmware for update.</source>
        <translation>Always check if there is a new Padlens firmware for update.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source> Configure your login Information</source>
        <translation> Configure your login Information</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Google Drive account</source>
        <translation>Google Drive account</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Link Google Drive</source>
        <translation>Link Google Drive</translation>
    </message>
    <message>
        <source>Google Drive folder</source>
        <translation>Google Drive folder</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTube user name</source>
        <translation>YouTube user name</translation>
    </message>
    <message>
        <source>YouTube password</source>
        <translation>YouTube password</translation>
    </message>
    <message>
        <source>Clear YouTube information</source>
        <translation>Clear YouTube information</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account</source>
        <translation>Dropbox account</translation>
    </message>
    <message>
        <source>Link Dropbox</source>
        <translation>Link Dropbox</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Facebook account</source>
        <translation>Facebook account</translation>
    </message>
    <message>
        <source>Link Facebook</source>
        <translation>Link Facebook</translation>
    </message>
    <message>
        <source>Facebook folder</source>
        <translation>Facebook folder</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google Photos</translation>
    </message>
    <message>
        <source>Google Photos user name</source>
        <translation>Google Photos user name</translation>
    </message>
    <message>
        <source>Google Photos password</source>
        <translation>Google Photos password</translation>
    </message>
    <message>
        <source>Clear Google Photos information</source>
        <translation>Clear Google Photos information</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>Ftp</translation>
    </message>
    <message>
        <source>FTP user name</source>
        <translation>FTP user name</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>FTP password</translation>
    </message>
    <message>
        <source>Clear FTP information</source>
        <translation>Clear FTP information</translation>
    </message>
    <message>
        <source>FTP folder</source>
        <translation>FTP folder</translation>
    </message>
    <message>
        <source>FTP address :</source>
        <translation>FTP address :</translation>
    </message>
    <message>
        <source>FTP address</source>
        <translation>FTP address</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>The username or password is incorrect</translation>
    </message>
    <message>
        <source>Unlink Dropbox</source>
        <translation>Unlink Dropbox</translation>
    </message>
    <message>
        <source>Unlink Facebook</source>
        <translation>Unlink Facebook</translation>
    </message>
    <message>
        <source>Unlink Google Drive</source>
        <translation>Unlink Google Drive</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>You have selected %1 as the default voice.</source>
        <translation>You have selected %1 as the default voice.</translation>
    </message>
</context>
<context>
    <name>SpeechView</name>
    <message>
        <source>Please be sure the text in the image are not smaller than the reference text for better recognition accuracy.</source>
        <translation>Please be sure the text in the image are not smaller than the reference text for better recognition accuracy.</translation>
    </message>
    <message>
        <source>Please be sure the texts in image are not smaller than reference text for reasonable accuracy.</source>
        <translation>Please be sure the texts in image are not smaller than reference text for reasonable accuracy.</translation>
    </message>
</context>
<context>
    <name>SpotlightWidget</name>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
</context>
<context>
    <name>StagePanel</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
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
        <source>High quality capture</source>
        <translation>High quality capture</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>Area capture</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>Continuous capture</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>Full screen Text to Speech</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>Area Text to Speech</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Text to Speech</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>StealTipDialog</name>
    <message>
        <source>Connecting to Padlens</source>
        <translation>Connecting to Padlens</translation>
    </message>
    <message>
        <source>Press the Power button on the Padlens.</source>
        <translation>Press the Power button on the Padlens.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>Restoring replaces the classes, the students and the teacher&apos;s profile in the class database with those of the backup. Do you want to restore it?</source>
        <translation>Restoring replaces the classes, the students and the teacher&apos;s profile in the class database with those of the backup. Do you want to restore it?</translation>
    </message>
    <message>
        <source>The classes were restored from the backup.</source>
        <translation>The classes were restored from the backup.</translation>
    </message>
</context>
<context>
    <name>StorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Storage Setting</translation>
    </message>
    <message>
        <source>Log in to your storage with one of these choices.</source>
        <translation>Log in to your storage with one of these choices.</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>Local side</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Validate...</source>
        <translation>Validate...</translation>
    </message>
    <message>
        <source>Validation failed.</source>
        <translation>Validation failed.</translation>
    </message>
</context>
<context>
    <name>StudentIconWidget</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>StudentInfoDialog</name>
    <message>
        <source>Student Profile</source>
        <translation>Student Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>Click to choose a photo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>First Name&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* Indicates required fields</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Student ID&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Student ID&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Student ID</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Parent Name :</source>
        <translation>Parent Name :</translation>
    </message>
    <message>
        <source>Parent name</source>
        <translation>Parent name</translation>
    </message>
    <message>
        <source>Parent Phone :</source>
        <translation>Parent Phone :</translation>
    </message>
    <message>
        <source>Parent phone</source>
        <translation>Parent phone</translation>
    </message>
    <message>
        <source>Parent Email :</source>
        <translation>Parent Email :</translation>
    </message>
    <message>
        <source>Parent email</source>
        <translation>Parent email</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>Gender :</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>First name field cannot be empty.</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>Last name field cannot be empty.</translation>
    </message>
    <message>
        <source>Student ID field cannot be empty.</source>
        <translation>Student ID field cannot be empty.</translation>
    </message>
    <message>
        <source>A student with this Student ID already exists.</source>
        <translation>A student with this Student ID already exists.</translation>
    </message>
    <message>
        <source>Unable to modify student id.</source>
        <translation>Unable to modify student id.</translation>
    </message>
    <message>
        <source>A student with the same Student ID already exists. Please use another value.</source>
        <translation>A student with the same Student ID already exists. Please use another value.</translation>
    </message>
    <message>
        <source>Unable to modify student profile.</source>
        <translation>Unable to modify student profile.</translation>
    </message>
    <message>
        <source>Unable to add a new student.</source>
        <translation>Unable to add a new student.</translation>
    </message>
    <message>
        <source>Unable to add a new student to class.</source>
        <translation>Unable to add a new student to class.</translation>
    </message>
</context>
<context>
    <name>StudentInformation</name>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>Student ID:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
</context>
<context>
    <name>StudentPhotoDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Set profile picture</source>
        <translation>Set profile picture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>The chosen file is not a picture.</source>
        <translation>The chosen file is not a picture.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>TTSBaseCtrl</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>Full screen Text to Speech</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>Area Text to Speech</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
</context>
<context>
    <name>TTSCtrlOptions</name>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>Bulge</translation>
    </message>
</context>
<context>
    <name>TeachToolCtrlBase</name>
    <message>
        <source>Text to speech</source>
        <translation>Text to speech</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>Visor</translation>
    </message>
</context>
<context>
    <name>TeacherInfoDialog</name>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>Click to choose a photo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Teacher Profile</source>
        <translation>Teacher Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>* Indicates mandatory fields</source>
        <translation>* Indicates mandatory fields</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>First Name&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>First name field cannot be empty.</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>Last name field cannot be empty.</translation>
    </message>
    <message>
        <source>Unable to save the teacher profile.</source>
        <translation>Unable to save the teacher profile.</translation>
    </message>
</context>
<context>
    <name>TuningPage</name>
    <message>
        <source>%1 mbps</source>
        <translation>%1 mbps</translation>
    </message>
</context>
<context>
    <name>UQScrollArea</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontal scroll bar</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>A new Padlens update is available!</source>
        <translation>A new Padlens update is available!</translation>
    </message>
    <message>
        <source>There is a new Padlens firmware update available now.
Please contact your IT staff to update your Padlens.</source>
        <translation>There is a new Padlens firmware update available now.
Please contact your IT staff to update your Padlens.</translation>
    </message>
    <message>
        <source>Always check if there is Padlens update at startup.</source>
        <translation>Always check if there is Padlens update at startup.</translation>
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
        <translation>New folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>New folder name :</source>
        <translation>New folder name :</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>New folder name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A folder name cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot hold &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>A folder name cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot hold &quot;/&quot;, &quot;\&quot; or control characters.</translation>
    </message>
</context>
<context>
    <name>UploadItem</name>
    <message>
        <source>Title :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Keywords :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remove from the list</translation>
    </message>
</context>
<context>
    <name>UploadMainWidget</name>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Your account :</source>
        <translation>Your account :</translation>
    </message>
    <message>
        <source>Folder :</source>
        <translation>Folder :</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Keywords :</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>Permission :</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>missing file</translation>
    </message>
    <message>
        <source>Upload to YouTube</source>
        <translation>Upload to YouTube</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Upload to Facebook</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Upload to Dropbox</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Upload to Google Photos</translation>
    </message>
    <message>
        <source>Upload to Ftp</source>
        <translation>Upload to Ftp</translation>
    </message>
    <message>
        <source>Upload to Google Drive</source>
        <translation>Upload to Google Drive</translation>
    </message>
    <message>
        <source>Title cannot be empty.</source>
        <translation>Title cannot be empty.</translation>
    </message>
    <message>
        <source>Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened.</source>
        <translation>Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened.</translation>
    </message>
    <message>
        <source>The video %1 could not be prepared for uploading.</source>
        <translation>The video %1 could not be prepared for uploading.</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Connection time out</translation>
    </message>
    <message>
        <source>Corvik2 does not have permission to upload files to your account. Do you want to grant permission to Corvik2?</source>
        <translation>Corvik2 does not have permission to upload files to your account. Do you want to grant permission to Corvik2?</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>The username or password is incorrect</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. The account serves this session only.</source>
        <translation>The password cannot be remembered on this computer: there is no keyring. The account serves this session only.</translation>
    </message>
</context>
<context>
    <name>UploadManager</name>
    <message>
        <source>Upload Manager</source>
        <translation>Upload Manager</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>GoogleDrive</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google Photos</translation>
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
        <translation>Filename :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Open Link</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Queuing</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Splitting</translation>
    </message>
    <message>
        <source>Sign in to %1 again</source>
        <translation>Sign in to %1 again</translation>
    </message>
</context>
<context>
    <name>UploadPopupWidget</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google Photos</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>Ftp</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>GoogleDrive</translation>
    </message>
</context>
<context>
    <name>UpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>MediaLibrary</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Doc Camera</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Push image</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Rearrange window</source>
        <translation>Rearrange window</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Number of cameras</source>
        <translation>Number of cameras</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>All Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>My Padlens</translation>
    </message>
    <message>
        <source>Which camera will you want to replace?</source>
        <translation>Which camera will you want to replace?</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>1 camera</source>
        <translation>1 camera</translation>
    </message>
    <message>
        <source>2 cameras</source>
        <translation>2 cameras</translation>
    </message>
    <message>
        <source>3 cameras</source>
        <translation>3 cameras</translation>
    </message>
</context>
<context>
    <name>ValidationAndResultDlg</name>
    <message>
        <source>Validating...</source>
        <translation>Validating...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The user name or password is incorrect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;The user name or password is incorrect.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;YouTube access cannot user account with &apos;@&apos;!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;YouTube access cannot user account with &apos;@&apos;!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The web service is currently unreachable.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;The web service is currently unreachable.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Cannot connect to the web service.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Cannot connect to the web service.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The Internet is currently disconnected.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;The Internet is currently disconnected.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The network access has timed out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;The network access has timed out.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Network protocol error. Please contact technical support.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Network protocol error. Please contact technical support.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Authorization failed.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Authorization failed.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Too many attempts have been made. Please try again later.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Too many attempts have been made. Please try again later.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This linked account does not have enough privilege!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;This linked account does not have enough privilege!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This site is not set up on this computer.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;This site is not set up on this computer.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;An unknown error has occurred with the network.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;An unknown error has occurred with the network.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Validated Successfully</source>
        <translation>Validated Successfully</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to the site again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Sign in to the site again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to %1 again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Sign in to %1 again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VelorClassManagement</name>
    <message>
        <source>Students</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Add student</source>
        <translation>Add student</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>Past Week</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>Past Month</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>All students</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Student ID</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>From other classes</source>
        <translation>From other classes</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this student?</source>
        <translation>Are you sure you want to delete this student?</translation>
    </message>
    <message>
        <source>Select destination class to duplicate student.</source>
        <translation>Select destination class to duplicate student.</translation>
    </message>
    <message>
        <source>Select destination class to move student.</source>
        <translation>Select destination class to move student.</translation>
    </message>
    <message>
        <source>Failed to duplicate the student.</source>
        <translation>Failed to duplicate the student.</translation>
    </message>
    <message>
        <source>Unable to move student because the Student ID does not exist.</source>
        <translation>Unable to move student because the Student ID does not exist.</translation>
    </message>
    <message>
        <source>Failed to join student.</source>
        <translation>Failed to join student.</translation>
    </message>
    <message>
        <source>Failed to remove class student.</source>
        <translation>Failed to remove class student.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>VelorRecorder</name>
    <message>
        <source>The directory does not exist.</source>
        <translation>The directory does not exist.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>There is not enough disk space.</source>
        <translation>There is not enough disk space.</translation>
    </message>
    <message>
        <source>Unable to record video because the required codec is missing.</source>
        <translation>Unable to record video because the required codec is missing.</translation>
    </message>
    <message>
        <source>Unable to record video because a part of the program is missing: %1</source>
        <translation>Unable to record video because a part of the program is missing: %1</translation>
    </message>
    <message>
        <source>The recording has stopped because the recorded video has reached the maximum size.</source>
        <translation>The recording has stopped because the recorded video has reached the maximum size.</translation>
    </message>
    <message>
        <source>The recording has stopped because of an error.</source>
        <translation>The recording has stopped because of an error.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>The recording could not be started.</translation>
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
        <translation>Languages</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>Connect to</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>About Corvik2...</source>
        <translation>About Corvik2...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ViewerBarPanel</name>
    <message>
        <source>Media Library</source>
        <translation>Media Library</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Doc Camera</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Push image</translation>
    </message>
    <message>
        <source>PIP mode</source>
        <translation>PIP mode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Normal screen</source>
        <translation>Normal screen</translation>
    </message>
</context>
<context>
    <name>VisionMainImpl</name>
    <message>
        <source>Usb bandwidth is not sufficient at the moment.</source>
        <translation>Usb bandwidth is not sufficient at the moment.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Enter Padlens access password</translation>
    </message>
    <message>
        <source>Please enter the access password for this Padlens:</source>
        <translation>Please enter the access password for this Padlens:</translation>
    </message>
    <message>
        <source>The password was refused.</source>
        <translation>The password was refused.</translation>
    </message>
    <message>
        <source>This Padlens asks for a password.</source>
        <translation>This Padlens asks for a password.</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</source>
        <translation>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</translation>
    </message>
</context>
<context>
    <name>WaitValidateDialog</name>
    <message>
        <source>Dropbox upload</source>
        <translation>Dropbox upload</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Before you start to upload your documents, please make sure that you have logged into the dropbox account in your web browser.</source>
        <translation>Before you start to upload your documents, please make sure that you have logged into the dropbox account in your web browser.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WbAnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>Select window</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Select object</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>Full screen recording</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>Full screen capture</translation>
    </message>
</context>
<context>
    <name>WbAnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Choose color...</translation>
    </message>
</context>
<context>
    <name>WbAnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Medium line</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Thick line</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Plain line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Double arrow</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Dotted line</translation>
    </message>
</context>
<context>
    <name>WbAnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Circle outline</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rectangle outline</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Ellipse outline</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Triangle outline</translation>
    </message>
</context>
<context>
    <name>WbAnnotationText</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>WbUpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>MediaLibrary</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Doc Camera</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Push image</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Add page</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>WebSignIn</name>
    <message>
        <source>Sign-in was cancelled. You can close this tab.</source>
        <translation>Sign-in was cancelled. You can close this tab.</translation>
    </message>
    <message>
        <source>You can close this tab.</source>
        <translation>You can close this tab.</translation>
    </message>
</context>
<context>
    <name>WhiteboardWidget</name>
    <message>
        <source>Whiteboard page</source>
        <translation>Whiteboard page</translation>
    </message>
    <message>
        <source>Show tool bar</source>
        <translation>Show tool bar</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>Show top bar</translation>
    </message>
    <message>
        <source>You can only drag image files.</source>
        <translation>You can only drag image files.</translation>
    </message>
</context>
</TS>
