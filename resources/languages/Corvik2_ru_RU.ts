<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>О программе Corvik2</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlColor</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Выбрать цвет...</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Тонкая линия</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Толстая линия</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Двойная стрелка</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Пунктирная линия</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlShape</name>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Контур круга</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Контур прямоугольника</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Контур эллипса</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Контур треугольника</translation>
    </message>
</context>
<context>
    <name>AnnoCtrlText</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
</context>
<context>
    <name>AnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>Выбрать окно</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Выбрать объект</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>Запись всего экрана</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>Снимок всего экрана</translation>
    </message>
</context>
<context>
    <name>AnnotationBaseCtrl</name>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>AnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Выбрать цвет...</translation>
    </message>
</context>
<context>
    <name>AnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Тонкая линия</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Толстая линия</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Двойная стрелка</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Пунктирная линия</translation>
    </message>
</context>
<context>
    <name>AnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Контур круга</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Контур прямоугольника</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Контур эллипса</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Контур треугольника</translation>
    </message>
</context>
<context>
    <name>AnnotationText</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
</context>
<context>
    <name>BulgeEffectOptions</name>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>CanvasEditor</name>
    <message>
        <source>The format is not supported.</source>
        <translation>Этот формат не поддерживается.</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>Отменить вставку изображения</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Отменить удаление</translation>
    </message>
    <message>
        <source>Undo Clear All</source>
        <translation>Отменить очистку</translation>
    </message>
</context>
<context>
    <name>CapCtrlContinue</name>
    <message>
        <source>Start or stop</source>
        <translation>Начать или остановить</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>Выс. кач.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Warning: The recording will pause for a split second each time the HQ capture feature is triggered</source>
        <translation>Внимание: при каждом снимке высокого качества запись на мгновение приостанавливается</translation>
    </message>
    <message>
        <source>capture is started.</source>
        <translation>Съёмка начата.</translation>
    </message>
</context>
<context>
    <name>CaptureBaseCtrl</name>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>High quality capture</source>
        <translation>Снимок высокого качества</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>Серийная съёмка</translation>
    </message>
</context>
<context>
    <name>ClassFolderItem</name>
    <message>
        <source>Class document</source>
        <translation>Документы класса</translation>
    </message>
</context>
<context>
    <name>ClassIconView</name>
    <message>
        <source>All students</source>
        <translation>Все ученики</translation>
    </message>
</context>
<context>
    <name>ClassIconWidget</name>
    <message>
        <source>Class Information</source>
        <translation>Сведения о классе</translation>
    </message>
    <message>
        <source>Edit Students</source>
        <translation>Изменить учеников</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>ClassInfoDialog</name>
    <message>
        <source>Title&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Название&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Grade :</source>
        <translation>Класс обучения:</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Класс обучения</translation>
    </message>
    <message>
        <source>Passcode :</source>
        <translation>Код доступа:</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Код доступа</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* Обязательные поля</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Class Information</source>
        <translation>Сведения о классе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kindergarten</source>
        <translation>Детский сад</translation>
    </message>
    <message>
        <source>Higher Education</source>
        <translation>Высшее образование</translation>
    </message>
    <message>
        <source>Show passcode</source>
        <translation>Показать код доступа</translation>
    </message>
    <message>
        <source>Title field cannot be empty.</source>
        <translation>Поле «Название» не может быть пустым.</translation>
    </message>
    <message>
        <source>Hide passcode</source>
        <translation>Скрыть код доступа</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1-й</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2-й</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3-й</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4-й</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5-й</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6-й</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7-й</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8-й</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9-й</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10-й</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11-й</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12-й</translation>
    </message>
</context>
<context>
    <name>ClassManager</name>
    <message>
        <source>Classes</source>
        <translation>Классы</translation>
    </message>
    <message>
        <source>Add class</source>
        <translation>Добавить класс</translation>
    </message>
    <message>
        <source>Cloud storage</source>
        <translation>Облачное хранилище</translation>
    </message>
    <message>
        <source>Teacher profile</source>
        <translation>Профиль учителя</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>There is no class for you to select, please create a new one by pressing &quot;       &quot;.</source>
        <translation>Нет классов для выбора. Создайте новый, нажав «       ».</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Select one class</source>
        <translation>Выберите один класс</translation>
    </message>
    <message>
        <source>A class with this title already exists.</source>
        <translation>Класс уже существует</translation>
    </message>
    <message>
        <source>Unable to save the class.</source>
        <translation>Не удаётся сохранить класс.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this class?</source>
        <translation>Вы действительно хотите удалить этот класс?</translation>
    </message>
    <message>
        <source>Unable to delete the class.</source>
        <translation>Не удаётся удалить класс.</translation>
    </message>
    <message>
        <source>Export Class</source>
        <translation>Экспорт класса</translation>
    </message>
    <message>
        <source>Class exported successfully</source>
        <translation>Класс экспортирован</translation>
    </message>
    <message>
        <source>Import Class</source>
        <translation>Импорт класса</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>База данных класса</translation>
    </message>
    <message>
        <source>This class is open in the classroom. Close the class first, then change, export or disable it.</source>
        <translation>Этот класс открыт на уроке. Сначала закройте класс, затем изменяйте, экспортируйте или отключайте его.</translation>
    </message>
    <message>
        <source>Disable the class &quot;%1&quot;? It is kept with its students but no longer listed here: Sort &gt; Disabled lists it, where it can be enabled again.</source>
        <translation>Отключить класс «%1»? Он сохранится вместе с учениками, но больше не будет показан здесь: его покажет «Сортировка его покажет «Сортировка &gt; Отключённые»gt; Отключён», где его можно снова включить.</translation>
    </message>
    <message>
        <source>The class could not be exported.</source>
        <translation>Не удалось экспортировать класс.</translation>
    </message>
    <message>
        <source>The class could not be imported.</source>
        <translation>Не удалось импортировать класс.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; was imported.</source>
        <translation>Класс «%1» импортирован.</translation>
    </message>
    <message>
        <source>A class is open in the classroom. Close the class first, then import, export or restore classes.</source>
        <translation>На уроке открыт класс. Сначала закройте класс, затем импортируйте, экспортируйте или восстанавливайте классы.</translation>
    </message>
</context>
<context>
    <name>ClassPanelWidget</name>
    <message>
        <source>No class is open.</source>
        <translation>Ни один класс не открыт.</translation>
    </message>
    <message>
        <source>Class name : </source>
        <translation>Класс: </translation>
    </message>
    <message>
        <source>Switch class</source>
        <translation>Сменить класс</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Press &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt; to choose a class and start teaching.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;Нажмите &lt;/span&gt;&lt;img src=&quot;:/icons/resources/panelClass/btn_switchClass_text.png&quot;/&gt;&lt;span style=&quot;font-family:&apos;Microsoft Sans Serif&apos;; font-size:12pt; color:#ffffff;&quot;&gt;, чтобы выбрать класс и начать урок.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassPushImageItem</name>
    <message>
        <source>Push image</source>
        <translation>Отправить изображение</translation>
    </message>
    <message>
        <source>Pushed %1</source>
        <translation>Отправлено %1</translation>
    </message>
</context>
<context>
    <name>ClassThumbnailView</name>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; could not be opened: the class network could not start. Another program may be using the class port %2. Close it and choose the class again.</source>
        <translation>Не удалось открыть класс «%1»: не запускается сеть класса. Возможно, порт класса %2 занят другой программой. Закройте её и выберите класс снова.</translation>
    </message>
    <message>
        <source>The pushed picture was sent to the students but could not be saved in &quot;%1&quot;. Check that the disk has room and that the folder can be written.</source>
        <translation>Изображение отправлено ученикам, но не сохранено в «%1». Проверьте, что на диске есть место и в папку можно записывать.</translation>
    </message>
</context>
<context>
    <name>ClassViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Student tiles</source>
        <translation>Плитки учеников</translation>
    </message>
    <message numerus="yes">
        <source>%n students online</source>
        <translation>
            <numerusform>%n ученик в сети</numerusform>
            <numerusform>%n ученика в сети</numerusform>
            <numerusform>%n учеников в сети</numerusform>
        </translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Pictures that students send cannot be saved (%1). Check that the disk has room and that the folder &quot;%2&quot; can be written.</source>
        <translation>Не удаётся сохранить изображения от учеников (%1). Проверьте, что на диске есть место и в папку «%2» можно записывать.</translation>
    </message>
    <message>
        <source>None of the selected students is online: only students online can be praised.</source>
        <translation>Никто из выбранных учеников не в сети: похвалить можно только учеников в сети.</translation>
    </message>
    <message>
        <source>Select the students to praise first: a click on a tile adds it to the selection, a second click removes it.</source>
        <translation>Сначала выберите учеников для похвалы: щелчок по плитке добавляет её к выбору, повторный щелчок убирает.</translation>
    </message>
    <message>
        <source>A device with the student ID &quot;%1&quot; was refused: no student of this class has that ID. Add the student to the class, or correct the ID set on the device.</source>
        <translation>Устройство с ID ученика «%1» не допущено: ни у одного ученика этого класса нет такого ID. Добавьте ученика в класс или исправьте ID на устройстве.</translation>
    </message>
</context>
<context>
    <name>ClassWindows</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The file is not a class package of this kind, or the name is taken already.</source>
        <translation>Файл не является пакетом класса этого вида, или это имя уже занято.</translation>
    </message>
    <message>
        <source>The file is damaged or is not a class package.</source>
        <translation>Файл повреждён или не является пакетом класса.</translation>
    </message>
    <message>
        <source>There is not enough free space there.</source>
        <translation>Там недостаточно свободного места.</translation>
    </message>
    <message>
        <source>A class with this title exists already.</source>
        <translation>Класс с таким названием уже существует.</translation>
    </message>
    <message>
        <source>The cloud storage cannot be reached.</source>
        <translation>Облачное хранилище недоступно.</translation>
    </message>
    <message>
        <source>Another program holds the class database.</source>
        <translation>Базу данных классов занимает другая программа.</translation>
    </message>
    <message>
        <source>The package could not be read, written or transferred: it may be damaged, the disk full or the connection lost.</source>
        <translation>Не удалось прочитать, записать или передать пакет: он может быть повреждён, диск переполнен или соединение потеряно.</translation>
    </message>
    <message>
        <source>Error code 0x%1.</source>
        <translation>Код ошибки 0x%1.</translation>
    </message>
</context>
<context>
    <name>CloudStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Настройки хранилища</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Диск</translation>
    </message>
    <message>
        <source>You can manage your class information in cloud storage here.</source>
        <translation>Здесь можно управлять данными классов в облачном хранилище.</translation>
    </message>
    <message>
        <source>Class information</source>
        <translation>Данные классов</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Back up your class information</source>
        <translation>Резервное копирование данных классов</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Резервное копирование...</translation>
    </message>
    <message>
        <source>Export full classes to Dropbox failed!</source>
        <translation>Не удалось экспортировать все классы в Dropbox!</translation>
    </message>
    <message>
        <source>Export full classes to Google Drive failed!</source>
        <translation>Не удалось экспортировать все классы на Google Диск!</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>Load backup package from Dropbox failed!</source>
        <translation>Не удалось загрузить пакет резервной копии из Dropbox!</translation>
    </message>
    <message>
        <source>Load backup package from Google Drive failed!</source>
        <translation>Не удалось загрузить пакет резервной копии с Google Диска!</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>Резервная копия не существует!</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>Не удалось восстановить все классы! База данных классов осталась прежней.</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удаление...</translation>
    </message>
    <message>
        <source>Remove backup on Dropbox failed!</source>
        <translation>Не удалось удалить резервную копию в Dropbox!</translation>
    </message>
    <message>
        <source>Remove backup on Google Drive failed!</source>
        <translation>Не удалось удалить резервную копию на Google Диске!</translation>
    </message>
    <message>
        <source>The classes were backed up as %1.</source>
        <translation>Классы сохранены в резервную копию %1.</translation>
    </message>
</context>
<context>
    <name>ComparsionImageItem</name>
    <message>
        <source>Please insert image or 
 camera to compare</source>
        <translation>Добавьте изображение или
камеру для сравнения</translation>
    </message>
</context>
<context>
    <name>ComparsionView</name>
    <message>
        <source>Side by side panes</source>
        <translation>Панели рядом</translation>
    </message>
    <message>
        <source>You can only compare up to 6 items at the same time.</source>
        <translation>Одновременно можно сравнивать не более 6 элементов.</translation>
    </message>
    <message>
        <source>You can only compare up to 6 image files at a time.</source>
        <translation>За один раз можно сравнивать не более 6 файлов изображений.</translation>
    </message>
    <message>
        <source>Dizezi can not be replaced !</source>
        <translation>Dizezi нельзя заменить!</translation>
    </message>
</context>
<context>
    <name>ComparsionVisionItem</name>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Please select camera source</source>
        <translation>Выберите камеру</translation>
    </message>
</context>
<context>
    <name>CompositeWidget</name>
    <message>
        <source>Recording is still running. Are you sure you want to exit Corvik2?</source>
        <translation>Запись ещё идёт. Вы действительно хотите выйти из Corvik2?</translation>
    </message>
    <message>
        <source>Uploader is still running. Are you sure you want to exit Corvik2?</source>
        <translation>Загрузка ещё идёт. Вы действительно хотите выйти из Corvik2?</translation>
    </message>
</context>
<context>
    <name>Corvik2Main</name>
    <message>
        <source>Corvik2 cannot start: %1</source>
        <translation>Не удаётся запустить Corvik2: %1</translation>
    </message>
</context>
<context>
    <name>DeleteFolderDialog</name>
    <message>
        <source>Delete Folder &quot;%1&quot;</source>
        <translation>Удаление папки «%1»</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удаление папки</translation>
    </message>
    <message>
        <source>Cannot remove this folder</source>
        <translation>Не удаётся удалить эту папку</translation>
    </message>
</context>
<context>
    <name>DesktopOpening</name>
    <message>
        <source>No file manager on this computer could open the folder &quot;%1&quot;.</source>
        <translation>Ни один файловый менеджер на этом компьютере не смог открыть папку «%1».</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть «%1».</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlBase</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom reset</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>Настройка изображения</translation>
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
        <translation>Цветное</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Чёрно-белое</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlExposure</name>
    <message>
        <source>Increase</source>
        <translation>Прибавить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Убавить</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlImgAdjustPanel</name>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Manual focus</source>
        <translation>Ручная фокусировка</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Straighten image</source>
        <translation>Выпрямить изображение</translation>
    </message>
    <message>
        <source>Color effect</source>
        <translation>Цветовой эффект</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlManualFocus</name>
    <message>
        <source>Near</source>
        <translation>Ближе</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальше</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlMisc</name>
    <message>
        <source>Text mode</source>
        <translation>Режим текста</translation>
    </message>
    <message>
        <source>Motion mode</source>
        <translation>Режим движения</translation>
    </message>
    <message>
        <source>Infinite mode</source>
        <translation>Режим бесконечности</translation>
    </message>
    <message>
        <source>Macro mode</source>
        <translation>Режим макросъёмки</translation>
    </message>
    <message>
        <source>Microscope mode</source>
        <translation>Режим микроскопа</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlStraighten</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Reset angle</source>
        <translation>Сбросить угол</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>DocCamCtrlWhiteBalance</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Прибавить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Убавить</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>White balance preset 1</source>
        <translation>Баланс белого: предустановка 1</translation>
    </message>
    <message>
        <source>White balance preset 2</source>
        <translation>Баланс белого: предустановка 2</translation>
    </message>
    <message>
        <source>White balance preset 3</source>
        <translation>Баланс белого: предустановка 3</translation>
    </message>
    <message>
        <source>White balance preset 4</source>
        <translation>Баланс белого: предустановка 4</translation>
    </message>
    <message>
        <source>White balance preset 5</source>
        <translation>Баланс белого: предустановка 5</translation>
    </message>
</context>
<context>
    <name>DongleProgressWidget</name>
    <message>
        <source>Dongle is starting AP mode</source>
        <translation>Адаптер включает режим точки доступа</translation>
    </message>
</context>
<context>
    <name>DropboxTokenRequestDialog</name>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Запрос токена...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Не удалось получить токен!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Токен получен!</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>File name cannot include</source>
        <translation>Имя файла не может содержать</translation>
    </message>
</context>
<context>
    <name>FileOperationDialog</name>
    <message>
        <source>%1 (no longer exists)</source>
        <translation>%1 (больше не существует)</translation>
    </message>
    <message>
        <source>%1 (a folder cannot go into itself)</source>
        <translation>%1 (папку нельзя поместить в неё саму)</translation>
    </message>
    <message>
        <source>%1 (holds a device, pipe or socket)</source>
        <translation>%1 (содержит устройство, канал или сокет)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstLayerWidget</name>
    <message>
        <source>Auto hide</source>
        <translation>Автоскрытие</translation>
    </message>
</context>
<context>
    <name>FolderExplorer</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Upload folder cannot be empty!</source>
        <translation>Укажите папку для загрузки!</translation>
    </message>
    <message>
        <source>Link not shown if non-public folder is selected.</source>
        <translation>Если выбрана закрытая папка, ссылка не показывается.</translation>
    </message>
</context>
<context>
    <name>GlassEffectOptions</name>
    <message>
        <source>Color</source>
        <translation>Цветное</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
</context>
<context>
    <name>IconWidget</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Menu of %1</source>
        <translation>Меню: %1</translation>
    </message>
</context>
<context>
    <name>ImageComparsionWidget</name>
    <message>
        <source>Show tool bar</source>
        <translation>Показать панель инструментов</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>Показать верхнюю панель</translation>
    </message>
    <message>
        <source>You can only compare image files.</source>
        <translation>Сравнивать можно только файлы изображений.</translation>
    </message>
</context>
<context>
    <name>ImportStudentDialog</name>
    <message>
        <source>Source file :</source>
        <translation>Исходный файл:</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Исходный файл</translation>
    </message>
    <message>
        <source>Choose the source file</source>
        <translation>Выбрать исходный файл</translation>
    </message>
    <message>
        <source>Click link below to download student sample file.</source>
        <translation>Нажмите на ссылку ниже, чтобы скачать образец списка учеников.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Student sample.csv</source>
        <translation>Образец списка учеников.csv</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>Импорт учеников</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The sample file could not be saved as %1.</source>
        <translation>Не удалось сохранить образец как %1.</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>Пакеты классов</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>Choose the student list (CSV) or the class package to import first.</source>
        <translation>Сначала выберите список учеников (CSV) или пакет класса для импорта.</translation>
    </message>
</context>
<context>
    <name>ImportStudentIconWidget</name>
    <message>
        <source>Same ID</source>
        <translation>Тот же ID</translation>
    </message>
</context>
<context>
    <name>ImportStudentsProfile</name>
    <message>
        <source>Please select students to import into your class database.</source>
        <translation>Выберите учеников для импорта в базу данных класса.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать всех</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>Импорт профилей учеников</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Ученики</translation>
    </message>
    <message>
        <source>Select at least one student!</source>
        <translation>Выберите хотя бы одного ученика!</translation>
    </message>
    <message>
        <source>Importing students...</source>
        <translation>Импорт учеников...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s) imported.</source>
        <translation>
            <numerusform>Импортирован %n ученик.</numerusform>
            <numerusform>Импортировано %n ученика.</numerusform>
            <numerusform>Импортировано %n учеников.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines without a student ID were skipped: %1.</source>
        <translation>Строки без идентификатора ученика пропущены: %1.</translation>
    </message>
    <message>
        <source>Lines whose student ID is longer than 256 bytes were skipped: %1.</source>
        <translation>Строки с идентификатором ученика длиннее 256 байт пропущены: %1.</translation>
    </message>
    <message>
        <source>Lines that are too long were skipped: %1.</source>
        <translation>Слишком длинные строки пропущены: %1.</translation>
    </message>
    <message>
        <source>These student IDs appear more than once; only their first line was imported: %1.</source>
        <translation>Эти идентификаторы учеников встречаются несколько раз; импортирована только первая строка каждого: %1.</translation>
    </message>
    <message>
        <source>No class has these subjects, so nobody joined them: %1.</source>
        <translation>Ни в одном классе нет этих предметов, поэтому на них никто не записан: %1.</translation>
    </message>
    <message>
        <source>These students could not be written: %1.</source>
        <translation>Не удалось записать этих учеников: %1.</translation>
    </message>
</context>
<context>
    <name>ImportStudentsReplace</name>
    <message>
        <source>The following students&apos; profiles already exist. Please select the students to replace.</source>
        <translation>Профили следующих учеников уже существуют. Выберите, чьи профили заменить.</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>Import Student&apos;s Profile</source>
        <translation>Импорт профилей учеников</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Ученики</translation>
    </message>
</context>
<context>
    <name>InputIpDialog</name>
    <message>
        <source>Please key the IP for search Padlens</source>
        <translation>Введите IP-адрес для поиска Padlens</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>Поиск по IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>InsidePanel</name>
    <message>
        <source>Auto focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom reset</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>InvaildIpDialog</name>
    <message>
        <source>IP Search</source>
        <translation>Поиск по IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Not a valid IP address.</source>
        <translation>Недопустимый IP-адрес.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The IP to a Successful Search.
 You can select this Padlens in main page now.</source>
        <translation>По этому IP-адресу найдено устройство Padlens.
Теперь его можно выбрать на главной странице.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>KiruVision</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>About Corvik2</source>
        <translation>О программе Corvik2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Press &quot;ESC&quot; to exit full screen</source>
        <translation>Нажмите &quot;ESC&quot;, чтобы выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Class Management...</source>
        <translation>Управление классами...</translation>
    </message>
</context>
<context>
    <name>LocalStorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Настройки хранилища</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export full classes</source>
        <translation>Экспорт всех классов</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>You can import &amp; export your class information in local storage here.</source>
        <translation>Здесь можно импортировать и экспортировать данные классов в локальном хранилище.</translation>
    </message>
    <message>
        <source>Import full classes</source>
        <translation>Импорт всех классов</translation>
    </message>
    <message>
        <source>Import students</source>
        <translation>Импорт учеников</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Export full classes failed!</source>
        <translation>Не удалось экспортировать все классы!</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>There is not enough free space for the package there.</source>
        <translation>Там недостаточно свободного места для пакета.</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Load backup package from local failed!</source>
        <translation>Не удалось загрузить локальный пакет резервной копии!</translation>
    </message>
    <message>
        <source>Backup does not exist!</source>
        <translation>Резервная копия не существует!</translation>
    </message>
    <message>
        <source>Restore full classes failed! The class database is as it was before.</source>
        <translation>Не удалось восстановить все классы! База данных классов осталась прежней.</translation>
    </message>
    <message>
        <source>The student list %1 cannot be opened.</source>
        <translation>Не удаётся открыть список учеников %1.</translation>
    </message>
    <message>
        <source>The student list %1 is too large to be a student list.</source>
        <translation>Файл %1 слишком велик для списка учеников.</translation>
    </message>
    <message>
        <source>The student list %1 is not a text file. Save it as CSV (comma separated values) and try again.</source>
        <translation>Список учеников %1 не является текстовым файлом. Сохраните его в формате CSV (значения через запятую) и повторите попытку.</translation>
    </message>
    <message>
        <source>The student list %1 cannot be read: the quotes opened in line %2 are never closed.</source>
        <translation>Не удаётся прочитать список учеников %1: кавычки, открытые в строке %2, не закрыты.</translation>
    </message>
    <message>
        <source>Class packages</source>
        <translation>Пакеты классов</translation>
    </message>
    <message>
        <source>The classes were exported to %1.</source>
        <translation>Классы экспортированы в %1.</translation>
    </message>
    <message>
        <source>No student could be read from the student list %1.</source>
        <translation>Из списка учеников %1 не удалось прочитать ни одного ученика.</translation>
    </message>
    <message>
        <source>It holds no line below its header.</source>
        <translation>Под строкой заголовка в нём нет ни одной строки.</translation>
    </message>
    <message>
        <source>Each line needs first name, last name and student ID, separated by commas, semicolons or tabs as in the header line.</source>
        <translation>В каждой строке нужны имя, фамилия и ID ученика, разделённые запятыми, точками с запятой или табуляцией, как в строке заголовка.</translation>
    </message>
</context>
<context>
    <name>LoginErrorDlg</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Please key in your user name and        password.</source>
        <translation>Введите имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>UserName :</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation>Не выходить из системы</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source> login</source>
        <translation> — вход</translation>
    </message>
    <message>
        <source>The server address is not valid. Type the server&apos;s name or address, a colon and a port number if needed (for example ftp.school.example:21).</source>
        <translation>Недопустимый адрес сервера. Введите имя или адрес сервера и при необходимости двоеточие и номер порта (например, ftp.school.example:21).</translation>
    </message>
</context>
<context>
    <name>MEBaseThumbnailView</name>
    <message>
        <source>Thumbnails</source>
        <translation>Эскизы</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MEBaseViewWidget</name>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
</context>
<context>
    <name>MEPopupMessageCenter</name>
    <message>
        <source>File name cannot contain following characters:</source>
        <translation>Имя файла не может содержать следующие символы:</translation>
    </message>
    <message>
        <source>Unable to delete file.
This file may be read-only or in use.</source>
        <translation>Не удалось удалить файл.
Возможно, файл доступен только для чтения или используется.</translation>
    </message>
    <message>
        <source>This file is in upload queue.</source>
        <translation>Этот файл стоит в очереди на загрузку.</translation>
    </message>
    <message>
        <source>Unable to delete folder</source>
        <translation>Не удалось удалить папку</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>The file is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>Файл используется другим человеком или программой.
Закройте программы, которые могут его использовать, и повторите попытку.</translation>
    </message>
    <message>
        <source>The folder is being used by another person or program.
Close any programs that might be using it and try again.</source>
        <translation>Папка используется другим человеком или программой.
Закройте программы, которые могут её использовать, и повторите попытку.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>You cannot upload an image file to YouTube.</source>
        <translation>Нельзя загрузить изображение на YouTube.</translation>
    </message>
    <message>
        <source>You can only compare image file</source>
        <translation>Сравнивать можно только изображения</translation>
    </message>
    <message>
        <source>Selected file type cannot be uploaded</source>
        <translation>Файлы выбранного типа нельзя загрузить</translation>
    </message>
    <message>
        <source>A file name, its extension included, may be at most 255 bytes long: 255 Latin letters or digits, 127 Cyrillic letters, or 85 Chinese or Japanese characters.</source>
        <translation>Имя файла вместе с расширением может занимать не более 255 байт: это 255 латинских букв или цифр, 127 букв кириллицы или 85 китайских или японских иероглифов.</translation>
    </message>
</context>
<context>
    <name>MEViewWidget</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>These items were not taken:</source>
        <translation>Эти элементы не были добавлены:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MajorControlPanel</name>
    <message>
        <source>Camera controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Presentation tools</source>
        <translation>Инструменты презентации</translation>
    </message>
    <message>
        <source>Widget mode</source>
        <translation>Режим виджета</translation>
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
        <translation>Сравнить изображения</translation>
    </message>
    <message>
        <source>Upload media</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Open upload manager</source>
        <translation>Открыть диспетчер загрузок</translation>
    </message>
    <message>
        <source>Class online information</source>
        <translation>Кто из класса в сети</translation>
    </message>
    <message>
        <source>Class management</source>
        <translation>Управление классами</translation>
    </message>
    <message>
        <source>Class logout</source>
        <translation>Выйти из класса</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Open in the file manager</source>
        <translation>Открыть в файловом менеджере</translation>
    </message>
</context>
<context>
    <name>MicrophoneChooser</name>
    <message>
        <source>No microphone found</source>
        <translation>Микрофон не найден</translation>
    </message>
</context>
<context>
    <name>ModeCapture</name>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>Не удаётся сохранить изображение: нет доступа к папке назначения.</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>Не удаётся сохранить изображение: диск заполнен.</translation>
    </message>
    <message>
        <source>Cannot save image because the capture file name cannot be used.</source>
        <translation>Не удаётся сохранить изображение: имя файла снимка недопустимо.</translation>
    </message>
    <message>
        <source>Cannot save image because the file could not be written.</source>
        <translation>Не удаётся сохранить изображение: не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>MoveFolderDialog</name>
    <message>
        <source>Copy files</source>
        <translation>Копирование файлов</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>Перемещение файлов</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot;</source>
        <translation>Копирование «%1»</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot;</source>
        <translation>Перемещение «%1»</translation>
    </message>
    <message>
        <source>Move folder</source>
        <translation>Перемещение папки</translation>
    </message>
    <message>
        <source>Cannot move this folder</source>
        <translation>Не удаётся переместить эту папку</translation>
    </message>
    <message>
        <source>Copy folder</source>
        <translation>Копирование папки</translation>
    </message>
    <message>
        <source>Cannot copy this folder</source>
        <translation>Не удаётся скопировать эту папку</translation>
    </message>
</context>
<context>
    <name>MyFavoriteCheckBox</name>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>используется, поэтому его нельзя удалить из списка «Мои Padlens».</translation>
    </message>
</context>
<context>
    <name>NamingPage</name>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: it is not available or files cannot be saved in it. The previous folder is kept.</source>
        <translation>Папку «%1» нельзя использовать: она недоступна или в неё нельзя сохранять файлы. Остаётся прежняя папка.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorDlg</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Network error !</source>
        <translation>Ошибка сети!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NetworkSetting</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Subnet :</source>
        <translation>Подсеть:</translation>
    </message>
    <message>
        <source>DocCam IP address range :</source>
        <translation>Диапазон IP-адресов документ-камер:</translation>
    </message>
    <message>
        <source>First number of the camera address</source>
        <translation>Первое число адреса камеры</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Channel :</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Second number of the camera address</source>
        <translation>Второе число адреса камеры</translation>
    </message>
    <message>
        <source>Third number of the camera address</source>
        <translation>Третье число адреса камеры</translation>
    </message>
    <message>
        <source>Fourth number of the camera address</source>
        <translation>Четвёртое число адреса камеры</translation>
    </message>
    <message>
        <source>The first number of the camera address</source>
        <translation>Первое число адреса камеры</translation>
    </message>
    <message>
        <source>The second number of the camera address</source>
        <translation>Второе число адреса камеры</translation>
    </message>
    <message>
        <source>The third number of the camera address</source>
        <translation>Третье число адреса камеры</translation>
    </message>
    <message>
        <source>The fourth number of the camera address</source>
        <translation>Четвёртое число адреса камеры</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 255.</source>
        <translation>%1 должно быть целым числом от 0 до 255.</translation>
    </message>
    <message>
        <source>The camera address cannot be 0.0.0.0.</source>
        <translation>Адрес камеры не может быть 0.0.0.0.</translation>
    </message>
    <message>
        <source>%1 must be %2 or less, so that the %3 camera addresses end at 255.</source>
        <translation>%1 должно быть не больше %2, чтобы %3 адресов камер заканчивались на 255.</translation>
    </message>
    <message>
        <source>Choose a channel from 1 to 11.</source>
        <translation>Выберите канал от 1 до 11.</translation>
    </message>
    <message>
        <source>The subnet mask of the dongle is not usable; read the dongle&apos;s configuration again.</source>
        <translation>Маску подсети адаптера нельзя использовать; прочитайте настройки адаптера ещё раз.</translation>
    </message>
</context>
<context>
    <name>OverlappedWidget</name>
    <message>
        <source>Unable to save image because the destination directory does not exist or disk space is full.</source>
        <translation>Не удаётся сохранить изображение: папка назначения не существует или диск заполнен.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because the OCR runtime cannot be initialized.</source>
        <translation>Не удаётся начать озвучивание: не удалось инициализировать среду OCR.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is no camera picture.</source>
        <translation>Не удаётся начать озвучивание: нет изображения с камеры.</translation>
    </message>
    <message>
        <source>There is not enough memory to run Text-to-Speech.</source>
        <translation>Недостаточно памяти для озвучивания текста.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Recognizing...</source>
        <translation>Распознавание...</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because there is error reported from the OCR runtime.</source>
        <translation>Не удаётся начать озвучивание: среда OCR сообщила об ошибке.</translation>
    </message>
    <message>
        <source>No text was found in the picture.</source>
        <translation>На изображении не найден текст.</translation>
    </message>
    <message>
        <source>Unable to start Text-to-Speech because another Text-to-Speech is running.</source>
        <translation>Не удаётся начать озвучивание: уже идёт другое озвучивание.</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Живое изображение</translation>
    </message>
</context>
<context>
    <name>PadlensPage</name>
    <message>
        <source>Camera Name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>Мои Padlens</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>My Padlens: %1</source>
        <translation>Мои Padlens: %1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>отмечено</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>не отмечено</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободна</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключена</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Занята</translation>
    </message>
    <message>
        <source>The configuration tool &quot;%1&quot; could not be started. It may not be installed.</source>
        <translation>Не удалось запустить программу настройки «%1». Возможно, она не установлена.</translation>
    </message>
</context>
<context>
    <name>PanelWidget</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found. If it is on a removable drive, connect the drive.</source>
        <translation>Папка «%1» не найдена. Если она на съёмном диске, подключите диск.</translation>
    </message>
</context>
<context>
    <name>PassThroughOverlay</name>
    <message>
        <source>Not transparent</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>Semi transparent</source>
        <translation>Полупрозрачный</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PipBarPanel</name>
    <message>
        <source>Close PIP toolbar</source>
        <translation>Закрыть панель PIP</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>Переместить в левый нижний угол</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>Переместить в правый верхний угол</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>Переместить в правый нижний угол</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>Переместить в левый верхний угол</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>PipWidget</name>
    <message>
        <source>Reduce</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>PushImageProgressBar</name>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Undo Move</source>
        <translation>Отменить перемещение</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Undo Freehand</source>
        <translation>Отменить рисование от руки</translation>
    </message>
    <message>
        <source>Undo Line</source>
        <translation>Отменить линию</translation>
    </message>
    <message>
        <source>Undo Insert Image File</source>
        <translation>Отменить вставку изображения</translation>
    </message>
    <message>
        <source>Undo Shape</source>
        <translation>Отменить фигуру</translation>
    </message>
    <message>
        <source>Undo Text</source>
        <translation>Отменить текст</translation>
    </message>
    <message>
        <source>Undo Highlighter</source>
        <translation>Отменить маркер</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Отменить удаление</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>Insufficient memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undo Eraser</source>
        <translation>Отменить стирание</translation>
    </message>
    <message>
        <source>Unable to read due to invalid format.</source>
        <translation>Не удаётся прочитать: недопустимый формат.</translation>
    </message>
    <message>
        <source>Unable to read corrupted data.</source>
        <translation>Не удаётся прочитать повреждённые данные.</translation>
    </message>
    <message>
        <source>File name cannot contain the following characters:</source>
        <translation>Имя файла не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>RecordCtrlBase</name>
    <message>
        <source>Record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Mute voice</source>
        <translation>Отключить звук</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Unmute voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Warning: The recording quality is reduced because HQ continuous capture is running.</source>
        <translation>Внимание: качество записи снижено, пока идёт серийная съёмка высокого качества.</translation>
    </message>
    <message>
        <source>The recording has stopped because the camera is no longer available.</source>
        <translation>Запись остановлена: камера больше недоступна.</translation>
    </message>
    <message>
        <source>Screen recording is not available because the recorder program &quot;%1&quot; cannot be started.</source>
        <translation>Запись экрана недоступна: не удаётся запустить программу записи «%1».</translation>
    </message>
</context>
<context>
    <name>RollCallDialog</name>
    <message>
        <source>Class online information</source>
        <translation>Кто из класса в сети</translation>
    </message>
    <message>
        <source>No class is open.</source>
        <translation>Ни один класс не открыт.</translation>
    </message>
    <message>
        <source>Class Name : </source>
        <translation>Класс: </translation>
    </message>
    <message>
        <source>Teacher Name : </source>
        <translation>Учитель: </translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
</context>
<context>
    <name>RollCallDialogImpl</name>
    <message>
        <source>Class online information</source>
        <translation>Кто из класса в сети</translation>
    </message>
</context>
<context>
    <name>RollCallStudentView</name>
    <message>
        <source>Teacher Name</source>
        <translation>Имя учителя</translation>
    </message>
</context>
<context>
    <name>RollCallStudentWidget</name>
    <message>
        <source>Student tiles</source>
        <translation>Плитки учеников</translation>
    </message>
</context>
<context>
    <name>RowListView</name>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Upload schedule</source>
        <translation>Расписание загрузки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>When to upload?</source>
        <translation>Когда загрузить?</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SearchPanelWidget</name>
    <message>
        <source>Search keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Идёт поиск</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source> %1 photo</source>
        <translation> %1 фото</translation>
    </message>
    <message>
        <source> %1 photos</source>
        <translation> %1 фото</translation>
    </message>
    <message>
        <source> %1 video</source>
        <translation> %1 видео</translation>
    </message>
    <message>
        <source> %1 videos</source>
        <translation> %1 видео</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Search result: %1</source>
        <translation>Результаты поиска: %1</translation>
    </message>
</context>
<context>
    <name>SelectCamPanel</name>
    <message>
        <source>Doc Camera</source>
        <translation>Документ-камера</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Веб-камера</translation>
    </message>
    <message>
        <source>All wireless cameras</source>
        <translation>Все беспроводные камеры</translation>
    </message>
    <message>
        <source>My wireless cameras</source>
        <translation>Мои беспроводные камеры</translation>
    </message>
</context>
<context>
    <name>SelectClass</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a class</source>
        <translation>Выбор класса</translation>
    </message>
</context>
<context>
    <name>SelectDateMenu</name>
    <message>
        <source>1 week  </source>
        <translation>1 нед.  </translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>1 month  </source>
        <translation>1 мес.  </translation>
    </message>
    <message>
        <source>months</source>
        <translation>мес.</translation>
    </message>
</context>
<context>
    <name>SelectFromClassDialog</name>
    <message>
        <source>From other classes</source>
        <translation>Из других классов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>You can select students from other classes to add to this class.</source>
        <translation>Можно выбрать учеников из других классов и добавить их в этот класс.</translation>
    </message>
    <message>
        <source>From class</source>
        <translation>Из класса</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Ученики</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Все ученики</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Corvik2 Options</source>
        <translation>Параметры Corvik2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source> Personalize your document camera captured image</source>
        <translation> Настройка снимков с документ-камеры</translation>
    </message>
    <message>
        <source>Use this prefix in filename:</source>
        <translation>Префикс имени файла:</translation>
    </message>
    <message>
        <source>The prefix cannot contain any of the following characters: \ / : * ? &quot; &lt; &gt; | </source>
        <translation>Префикс не может содержать следующие символы: \ / : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Use this suffix in filename:</source>
        <translation>Суффикс имени файла:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Пример:</translation>
    </message>
    <message>
        <source>Default file location:</source>
        <translation>Папка по умолчанию:</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Формат файла:</translation>
    </message>
    <message>
        <source>Always save captured image in hard disk</source>
        <translation>Всегда сохранять снимки на диск</translation>
    </message>
    <message>
        <source>Open captured image with default image viewer</source>
        <translation>Открывать снимки в программе просмотра</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source> Personalize your document camera recorded video</source>
        <translation> Настройка видеозаписей с документ-камеры</translation>
    </message>
    <message>
        <source>Video quality:</source>
        <translation>Качество видео:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Микрофон:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Open recorded video with default media player</source>
        <translation>Открывать записи в проигрывателе по умолчанию</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Озвучивание текста</translation>
    </message>
    <message>
        <source> Customize Text to Speech properties</source>
        <translation> Настройка озвучивания текста</translation>
    </message>
    <message>
        <source>Choose the voice you want to hear from Text to Speech:</source>
        <translation>Выберите голос для озвучивания текста:</translation>
    </message>
    <message>
        <source>Use the following text to preview the voice:</source>
        <translation>Текст для прослушивания голоса:</translation>
    </message>
    <message>
        <source>Preview Voice</source>
        <translation>Прослушать голос</translation>
    </message>
    <message>
        <source>Voice speed:</source>
        <translation>Скорость речи:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source> Medium </source>
        <translation> Средне </translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Image process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source> Select the functions you want to use in image process</source>
        <translation> Выберите функции обработки изображения</translation>
    </message>
    <message>
        <source>Auto adjust</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>  Straighten image</source>
        <translation>  Выпрямить изображение</translation>
    </message>
    <message>
        <source>  White balance</source>
        <translation>  Баланс белого</translation>
    </message>
    <message>
        <source>  Exposure</source>
        <translation>  Экспозиция</translation>
    </message>
    <message>
        <source>  Contrast</source>
        <translation>  Контрастность</translation>
    </message>
    <message>
        <source>Text mode adjust</source>
        <translation>Настройка режима текста</translation>
    </message>
    <message>
        <source>  Noise reduction</source>
        <translation>  Шумоподавление</translation>
    </message>
    <message>
        <source>Padlens</source>
        <translation>Padlens</translation>
    </message>
    <message>
        <source>Padlens settings</source>
        <translation>Настройки Padlens</translation>
    </message>
    <message>
        <source>Choose type of WirelessCam:</source>
        <translation>Тип беспроводной камеры:</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>Все Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>Мои Padlens</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>Не найдено ни одного устройства Padlens.</translation>
    </message>
    <message>
        <source>IP search for WirelessCam :</source>
        <translation>Поиск беспроводной камеры по IP:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP search for WirelessCam</source>
        <translation>Поиск беспроводной камеры по IP</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>Мерцание:</translation>
    </message>
    <message>
        <source>  50Hz</source>
        <translation>  50 Гц</translation>
    </message>
    <message>
        <source>  60Hz</source>
        <translation>  60 Гц</translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network : </source>
        <translation>Подключение Padlens к сети Wi-Fi: </translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network</source>
        <translation>Подключение Padlens к сети Wi-Fi</translation>
    </message>
    <message>
        <source>Advanced setting: </source>
        <translation>Дополнительные настройки: </translation>
    </message>
    <message>
        <source>Advanced setting</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting :     </source>
        <translation>Скорость потока беспроводной камеры:     </translation>
    </message>
    <message>
        <source>WirelessCam&apos;s bit-rate setting</source>
        <translation>Скорость потока беспроводной камеры</translation>
    </message>
    <message>
        <source>0.16 mbps</source>
        <translation>0,16 Мбит/с</translation>
    </message>
    <message>
        <source>4.8 mbps</source>
        <translation>4,8 Мбит/с</translation>
    </message>
    <message>
        <source>Always check if there is a new Padlens firmware for update.</source>
        <translation>Всегда проверять наличие новой прошивки Padlens.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source> Configure your login Information</source>
        <translation> Настройка данных для входа</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Диск</translation>
    </message>
    <message>
        <source>Google Drive account</source>
        <translation>Учётная запись Google Диска</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Link Google Drive</source>
        <translation>Связать с Google Диском</translation>
    </message>
    <message>
        <source>Google Drive folder</source>
        <translation>Папка на Google Диске</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTube user name</source>
        <translation>Имя пользователя YouTube</translation>
    </message>
    <message>
        <source>YouTube password</source>
        <translation>Пароль YouTube</translation>
    </message>
    <message>
        <source>Clear YouTube information</source>
        <translation>Удалить данные YouTube</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account</source>
        <translation>Учётная запись Dropbox</translation>
    </message>
    <message>
        <source>Link Dropbox</source>
        <translation>Связать с Dropbox</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Facebook account</source>
        <translation>Учётная запись Facebook</translation>
    </message>
    <message>
        <source>Link Facebook</source>
        <translation>Связать с Facebook</translation>
    </message>
    <message>
        <source>Facebook folder</source>
        <translation>Папка на Facebook</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google Фото</translation>
    </message>
    <message>
        <source>Google Photos user name</source>
        <translation>Имя пользователя Google Фото</translation>
    </message>
    <message>
        <source>Google Photos password</source>
        <translation>Пароль Google Фото</translation>
    </message>
    <message>
        <source>Clear Google Photos information</source>
        <translation>Удалить данные Google Фото</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP user name</source>
        <translation>Имя пользователя FTP</translation>
    </message>
    <message>
        <source>FTP password</source>
        <translation>Пароль FTP</translation>
    </message>
    <message>
        <source>Clear FTP information</source>
        <translation>Удалить данные FTP</translation>
    </message>
    <message>
        <source>FTP folder</source>
        <translation>Папка FTP</translation>
    </message>
    <message>
        <source>FTP address :</source>
        <translation>Адрес FTP:</translation>
    </message>
    <message>
        <source>FTP address</source>
        <translation>Адрес FTP</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Unlink Dropbox</source>
        <translation>Отвязать Dropbox</translation>
    </message>
    <message>
        <source>Unlink Facebook</source>
        <translation>Отвязать Facebook</translation>
    </message>
    <message>
        <source>Unlink Google Drive</source>
        <translation>Отвязать Google Диск</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>You have selected %1 as the default voice.</source>
        <translation>Голосом по умолчанию выбран %1.</translation>
    </message>
</context>
<context>
    <name>SpeechView</name>
    <message>
        <source>Please be sure the text in the image are not smaller than the reference text for better recognition accuracy.</source>
        <translation>Для более точного распознавания текст на изображении должен быть не мельче образца.</translation>
    </message>
    <message>
        <source>Please be sure the texts in image are not smaller than reference text for reasonable accuracy.</source>
        <translation>Для приемлемой точности текст на изображении должен быть не мельче образца.</translation>
    </message>
</context>
<context>
    <name>SpotlightWidget</name>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
</context>
<context>
    <name>StagePanel</name>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>High quality capture</source>
        <translation>Снимок высокого качества</translation>
    </message>
    <message>
        <source>Area capture</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Continuous capture</source>
        <translation>Серийная съёмка</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>Озвучить весь экран</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>Озвучить область</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Озвучивание текста</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>Шторка</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>StealTipDialog</name>
    <message>
        <source>Connecting to Padlens</source>
        <translation>Подключение к Padlens</translation>
    </message>
    <message>
        <source>Press the Power button on the Padlens.</source>
        <translation>Нажмите кнопку питания на Padlens.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>Restoring replaces the classes, the students and the teacher&apos;s profile in the class database with those of the backup. Do you want to restore it?</source>
        <translation>Восстановление заменит классы, учеников и профиль учителя в базе данных классов данными из резервной копии. Восстановить?</translation>
    </message>
    <message>
        <source>The classes were restored from the backup.</source>
        <translation>Классы восстановлены из резервной копии.</translation>
    </message>
</context>
<context>
    <name>StorageSetting</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>Настройки хранилища</translation>
    </message>
    <message>
        <source>Log in to your storage with one of these choices.</source>
        <translation>Войдите в хранилище, выбрав один из вариантов.</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Диск</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>Local side</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Validate...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Validation failed.</source>
        <translation>Проверка не пройдена</translation>
    </message>
</context>
<context>
    <name>StudentIconWidget</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>StudentInfoDialog</name>
    <message>
        <source>Student Profile</source>
        <translation>Профиль ученика</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>Нажмите, чтобы выбрать фото</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Имя&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Фамилия&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>* Indicates required fields</source>
        <translation>* Обязательные поля</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Student ID&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>ID ученика&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>ID ученика</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Parent Name :</source>
        <translation>Имя родителя:</translation>
    </message>
    <message>
        <source>Parent name</source>
        <translation>Имя родителя</translation>
    </message>
    <message>
        <source>Parent Phone :</source>
        <translation>Телефон родителя:</translation>
    </message>
    <message>
        <source>Parent phone</source>
        <translation>Телефон родителя</translation>
    </message>
    <message>
        <source>Parent Email :</source>
        <translation>Эл. почта родителя:</translation>
    </message>
    <message>
        <source>Parent email</source>
        <translation>Эл. почта родителя</translation>
    </message>
    <message>
        <source>Gender :</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>Поле «Имя» не может быть пустым.</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>Поле «Фамилия» не может быть пустым.</translation>
    </message>
    <message>
        <source>Student ID field cannot be empty.</source>
        <translation>Поле «ID ученика» не может быть пустым.</translation>
    </message>
    <message>
        <source>A student with this Student ID already exists.</source>
        <translation>ID ученика уже существует</translation>
    </message>
    <message>
        <source>Unable to modify student id.</source>
        <translation>Не удаётся изменить ID ученика.</translation>
    </message>
    <message>
        <source>A student with the same Student ID already exists. Please use another value.</source>
        <translation>Ученик с таким ID уже существует. Укажите другое значение.</translation>
    </message>
    <message>
        <source>Unable to modify student profile.</source>
        <translation>Не удаётся изменить профиль ученика.</translation>
    </message>
    <message>
        <source>Unable to add a new student.</source>
        <translation>Не удаётся добавить нового ученика.</translation>
    </message>
    <message>
        <source>Unable to add a new student to class.</source>
        <translation>Не удаётся добавить нового ученика в класс.</translation>
    </message>
</context>
<context>
    <name>StudentInformation</name>
    <message>
        <source>Student</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>ID ученика:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
</context>
<context>
    <name>StudentPhotoDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Set profile picture</source>
        <translation>Фото профиля</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The chosen file is not a picture.</source>
        <translation>Выбранный файл не является изображением.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>TTSBaseCtrl</name>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Full screen Text to Speech</source>
        <translation>Озвучить весь экран</translation>
    </message>
    <message>
        <source>Area Text to Speech</source>
        <translation>Озвучить область</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
</context>
<context>
    <name>TTSCtrlOptions</name>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>Выпуклость</translation>
    </message>
</context>
<context>
    <name>TeachToolCtrlBase</name>
    <message>
        <source>Text to speech</source>
        <translation>Озвучивание текста</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Visor</source>
        <translation>Шторка</translation>
    </message>
</context>
<context>
    <name>TeacherInfoDialog</name>
    <message>
        <source>Email :</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Click to choose a photo</source>
        <translation>Нажмите, чтобы выбрать фото</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Teacher Profile</source>
        <translation>Профиль учителя</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>* Indicates mandatory fields</source>
        <translation>* Обязательные поля</translation>
    </message>
    <message>
        <source>First Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Имя&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>Last Name&lt;font color=red&gt;*&lt;/font&gt; :</source>
        <translation>Фамилия&lt;font color=red&gt;*&lt;/font&gt; :</translation>
    </message>
    <message>
        <source>First name field cannot be empty.</source>
        <translation>Поле «Имя» не может быть пустым.</translation>
    </message>
    <message>
        <source>Last name field cannot be empty.</source>
        <translation>Поле «Фамилия» не может быть пустым.</translation>
    </message>
    <message>
        <source>Unable to save the teacher profile.</source>
        <translation>Не удаётся сохранить профиль учителя.</translation>
    </message>
</context>
<context>
    <name>TuningPage</name>
    <message>
        <source>%1 mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
</context>
<context>
    <name>UQScrollArea</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>A new Padlens update is available!</source>
        <translation>Доступно обновление Padlens!</translation>
    </message>
    <message>
        <source>There is a new Padlens firmware update available now.
Please contact your IT staff to update your Padlens.</source>
        <translation>Доступно новое обновление прошивки Padlens.
Обратитесь к специалисту по ИТ, чтобы обновить Padlens.</translation>
    </message>
    <message>
        <source>Always check if there is Padlens update at startup.</source>
        <translation>Всегда проверять обновления Padlens при запуске.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>UploadCreatePath</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>New folder name :</source>
        <translation>Имя новой папки:</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Имя новой папки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A folder name cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot hold &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Имя папки не может быть пустым, «.» или «..» и не может содержать «/», «\» или управляющие символы.</translation>
    </message>
</context>
<context>
    <name>UploadItem</name>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Убрать из списка</translation>
    </message>
</context>
<context>
    <name>UploadMainWidget</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Your account :</source>
        <translation>Ваша учётная запись:</translation>
    </message>
    <message>
        <source>Folder :</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>Upload to YouTube</source>
        <translation>Загрузка на YouTube</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Загрузка на Facebook</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Загрузка в Dropbox</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Загрузка в Google Фото</translation>
    </message>
    <message>
        <source>Upload to Ftp</source>
        <translation>Загрузка на FTP</translation>
    </message>
    <message>
        <source>Upload to Google Drive</source>
        <translation>Загрузка на Google Диск</translation>
    </message>
    <message>
        <source>Title cannot be empty.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened.</source>
        <translation>Некоторые названия, описания или ключевые слова длиннее, чем допускает YouTube. Они будут сокращены.</translation>
    </message>
    <message>
        <source>The video %1 could not be prepared for uploading.</source>
        <translation>Не удалось подготовить видео %1 к загрузке.</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Время ожидания подключения истекло</translation>
    </message>
    <message>
        <source>Corvik2 does not have permission to upload files to your account. Do you want to grant permission to Corvik2?</source>
        <translation>У Corvik2 нет прав на загрузку файлов в вашу учётную запись. Предоставить Corvik2 доступ?</translation>
    </message>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. The account serves this session only.</source>
        <translation>На этом компьютере нет связки ключей, поэтому пароль не будет запомнен. Учётная запись действует только в этом сеансе.</translation>
    </message>
</context>
<context>
    <name>UploadManager</name>
    <message>
        <source>Upload Manager</source>
        <translation>Диспетчер загрузок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>GoogleDrive</source>
        <translation>Google Диск</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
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
        <translation>Google Фото</translation>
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
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <source>Sign in to %1 again</source>
        <translation>Войдите в %1 снова</translation>
    </message>
</context>
<context>
    <name>UploadPopupWidget</name>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Google Photos</source>
        <translation>Google Фото</translation>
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
        <translation>Google Диск</translation>
    </message>
</context>
<context>
    <name>UpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Документ-камера</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Отправить изображение</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Веб-камера</translation>
    </message>
    <message>
        <source>Rearrange window</source>
        <translation>Упорядочить окна</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Number of cameras</source>
        <translation>Число камер</translation>
    </message>
    <message>
        <source>All Padlens</source>
        <translation>Все Padlens</translation>
    </message>
    <message>
        <source>My Padlens</source>
        <translation>Мои Padlens</translation>
    </message>
    <message>
        <source>Which camera will you want to replace?</source>
        <translation>Какую камеру заменить?</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Дополнительная</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Без камеры</translation>
    </message>
    <message>
        <source>1 camera</source>
        <translation>1 камера</translation>
    </message>
    <message>
        <source>2 cameras</source>
        <translation>2 камеры</translation>
    </message>
    <message>
        <source>3 cameras</source>
        <translation>3 камеры</translation>
    </message>
</context>
<context>
    <name>ValidationAndResultDlg</name>
    <message>
        <source>Validating...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The user name or password is incorrect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Неверное имя пользователя или пароль.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;YouTube access cannot user account with &apos;@&apos;!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Для доступа к YouTube нельзя использовать имя с «@»!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The web service is currently unreachable.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Веб-служба сейчас недоступна.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Cannot connect to the web service.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Не удаётся подключиться к веб-службе.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The Internet is currently disconnected.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Сейчас нет подключения к Интернету.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;The network access has timed out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Время ожидания сети истекло.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Network protocol error. Please contact technical support.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Ошибка сетевого протокола. Обратитесь в службу технической поддержки.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Authorization failed.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Ошибка авторизации.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Too many attempts have been made. Please try again later.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Слишком много попыток. Повторите попытку позже.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This linked account does not have enough privilege!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;У связанной учётной записи недостаточно прав!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;This site is not set up on this computer.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Этот сайт не настроен на этом компьютере.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;An unknown error has occurred with the network.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;В сети произошла неизвестная ошибка.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Validated Successfully</source>
        <translation>Проверка пройдена</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to the site again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Войдите на сайт снова: разрешение на загрузку отозвано или истекло.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Sign in to %1 again: its permission to upload was withdrawn or has run out.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Войдите в %1 снова: разрешение на загрузку отозвано или истекло.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VelorClassManagement</name>
    <message>
        <source>Students</source>
        <translation>Ученики</translation>
    </message>
    <message>
        <source>Add student</source>
        <translation>Добавить ученика</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>За неделю</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>За месяц</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Все ученики</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>ID ученика</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>From other classes</source>
        <translation>Из других классов</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this student?</source>
        <translation>Вы действительно хотите удалить этого ученика?</translation>
    </message>
    <message>
        <source>Select destination class to duplicate student.</source>
        <translation>Выберите класс, в который скопировать ученика.</translation>
    </message>
    <message>
        <source>Select destination class to move student.</source>
        <translation>Выберите класс, в который переместить ученика.</translation>
    </message>
    <message>
        <source>Failed to duplicate the student.</source>
        <translation>Не удалось скопировать ученика.</translation>
    </message>
    <message>
        <source>Unable to move student because the Student ID does not exist.</source>
        <translation>Не удаётся переместить ученика: такого ID ученика нет.</translation>
    </message>
    <message>
        <source>Failed to join student.</source>
        <translation>Не удалось добавить ученика.</translation>
    </message>
    <message>
        <source>Failed to remove class student.</source>
        <translation>Не удалось убрать ученика из класса.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>VelorRecorder</name>
    <message>
        <source>The directory does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>There is not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Unable to record video because the required codec is missing.</source>
        <translation>Невозможно записать видео: нет нужного кодека.</translation>
    </message>
    <message>
        <source>Unable to record video because a part of the program is missing: %1</source>
        <translation>Невозможно записать видео: отсутствует часть программы: %1</translation>
    </message>
    <message>
        <source>The recording has stopped because the recorded video has reached the maximum size.</source>
        <translation>Запись остановлена: видеофайл достиг максимального размера.</translation>
    </message>
    <message>
        <source>The recording has stopped because of an error.</source>
        <translation>Запись остановлена из-за ошибки.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Не удалось начать запись.</translation>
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
        <translation>Языки</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>Подключиться к</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>About Corvik2...</source>
        <translation>О программе Corvik2...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ViewerBarPanel</name>
    <message>
        <source>Media Library</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Документ-камера</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Отправить изображение</translation>
    </message>
    <message>
        <source>PIP mode</source>
        <translation>Режим PIP</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Normal screen</source>
        <translation>Обычный экран</translation>
    </message>
</context>
<context>
    <name>VisionMainImpl</name>
    <message>
        <source>Usb bandwidth is not sufficient at the moment.</source>
        <translation>Сейчас недостаточно пропускной способности USB.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Пароль доступа к Padlens</translation>
    </message>
    <message>
        <source>Please enter the access password for this Padlens:</source>
        <translation>Введите пароль доступа к этому устройству Padlens:</translation>
    </message>
    <message>
        <source>The password was refused.</source>
        <translation>Пароль не принят.</translation>
    </message>
    <message>
        <source>This Padlens asks for a password.</source>
        <translation>Этот Padlens запрашивает пароль.</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer: there is no keyring. It serves this session only.</source>
        <translation>Пароль нельзя запомнить на этом компьютере: нет связки ключей. Он действует только в этом сеансе.</translation>
    </message>
</context>
<context>
    <name>WaitValidateDialog</name>
    <message>
        <source>Dropbox upload</source>
        <translation>Загрузка в Dropbox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Before you start to upload your documents, please make sure that you have logged into the dropbox account in your web browser.</source>
        <translation>Прежде чем загружать документы, войдите в учётную запись Dropbox в веб-браузере.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WbAnnotationBase</name>
    <message>
        <source>Select window</source>
        <translation>Выбрать окно</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Выбрать объект</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Full screen recording</source>
        <translation>Запись всего экрана</translation>
    </message>
    <message>
        <source>Full screen capture</source>
        <translation>Снимок всего экрана</translation>
    </message>
</context>
<context>
    <name>WbAnnotationColor</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Выбрать цвет...</translation>
    </message>
</context>
<context>
    <name>WbAnnotationLineStyle</name>
    <message>
        <source>Thin line</source>
        <translation>Тонкая линия</translation>
    </message>
    <message>
        <source>Medium line</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Толстая линия</translation>
    </message>
    <message>
        <source>Plain line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Двойная стрелка</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Пунктирная линия</translation>
    </message>
</context>
<context>
    <name>WbAnnotationShape</name>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Circle outline</source>
        <translation>Контур круга</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Контур прямоугольника</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Ellipse outline</source>
        <translation>Контур эллипса</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Triangle outline</source>
        <translation>Контур треугольника</translation>
    </message>
</context>
<context>
    <name>WbAnnotationText</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
</context>
<context>
    <name>WbUpperPanel</name>
    <message>
        <source>MediaLibrary</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Документ-камера</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Push image</source>
        <translation>Отправить изображение</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
</context>
<context>
    <name>WebSignIn</name>
    <message>
        <source>Sign-in was cancelled. You can close this tab.</source>
        <translation>Вход отменён. Эту вкладку можно закрыть.</translation>
    </message>
    <message>
        <source>You can close this tab.</source>
        <translation>Эту вкладку можно закрыть.</translation>
    </message>
</context>
<context>
    <name>WhiteboardWidget</name>
    <message>
        <source>Whiteboard page</source>
        <translation>Страница доски</translation>
    </message>
    <message>
        <source>Show tool bar</source>
        <translation>Показать панель инструментов</translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation>Показать верхнюю панель</translation>
    </message>
    <message>
        <source>You can only drag image files.</source>
        <translation>Перетаскивать можно только файлы изображений.</translation>
    </message>
</context>
</TS>
