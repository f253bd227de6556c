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
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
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
        <translation>HQ</translation>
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
    <name>FirstLayerWidget</name>
    <message>
        <source>Auto hide</source>
        <translation>Автоскрытие</translation>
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
        <source>Please enter the acess password for this Padlens:</source>
        <translation>Введите пароль доступа к этому устройству Padlens:</translation>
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
</TS>
