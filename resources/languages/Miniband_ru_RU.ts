<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>VisionWidget</name>
    <message>
        <source>There are no cameras!</source>
        <translation>Камеры не найдены!</translation>
    </message>
</context>
<context>
    <name>WidgetModeDocCamCtrlPanel</name>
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
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
</context>
<context>
    <name>WidgetModeToolBar</name>
    <message>
        <source>Widget Mode</source>
        <translation>Режим виджета</translation>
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
        <source>Show/Hide vision</source>
        <translation>Показать/скрыть изображение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Camera controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>WidgetMode</source>
        <translation>Режим виджета</translation>
    </message>
    <message>
        <source>The camera is busy. Trying again...</source>
        <translation>Камера занята. Повторная попытка...</translation>
    </message>
    <message>
        <source>The wireless camera refused its password. Enter it in Tunewell.</source>
        <translation>Беспроводная камера отклонила пароль. Введите его в Tunewell.</translation>
    </message>
    <message>
        <source>No wireless camera is chosen.</source>
        <translation>Беспроводная камера не выбрана.</translation>
    </message>
    <message>
        <source>The wireless camera is used by another computer.</source>
        <translation>Беспроводная камера используется другим компьютером.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This session does not allow programs to take pictures of the screen.</source>
        <translation>Не удалось сделать снимок рабочего стола. В этом сеансе программам не разрешено снимать экран.</translation>
    </message>
    <message>
        <source>Cannot save image because destination directory cannot be accessed.</source>
        <translation>Не удалось сохранить изображение: нет доступа к папке назначения.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. This Wayland session has no desktop portal for screen casts (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>Не удалось записать экран. В этом сеансе Wayland нет портала рабочего стола для трансляции экрана (xdg-desktop-portal и портал рабочего стола).</translation>
    </message>
    <message>
        <source>The screen was not recorded: the choice of screen was cancelled.</source>
        <translation>Экран не записан: выбор экрана был отменён.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. Its picture stream could not be opened (PipeWire is missing or not running).</source>
        <translation>Не удалось записать экран. Не удалось открыть видеопоток экрана (PipeWire не установлен или не запущен).</translation>
    </message>
    <message>
        <source>The screen recording stopped: the screen&apos;s picture stream ended. What was recorded until then was kept.</source>
        <translation>Запись экрана остановлена: видеопоток экрана завершился. Записанное до этого момента сохранено.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. No picture arrived from the screen share.</source>
        <translation>Не удалось записать экран. От демонстрации экрана не пришло ни одного изображения.</translation>
    </message>
    <message>
        <source>The desktop portal did not answer.</source>
        <translation>Портал рабочего стола не ответил.</translation>
    </message>
    <message>
        <source>The screen could not be recorded. The desktop portal refused the screen cast.</source>
        <translation>Не удалось записать экран. Портал рабочего стола отказал в трансляции экрана.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. This Wayland session has no desktop portal for screenshots (xdg-desktop-portal and the portal of the desktop).</source>
        <translation>Не удалось сделать снимок рабочего стола. В этом сеансе Wayland нет портала рабочего стола для снимков экрана (xdg-desktop-portal и портал рабочего стола).</translation>
    </message>
    <message>
        <source>The desktop was not captured: the screenshot was cancelled.</source>
        <translation>Снимок рабочего стола не сделан: снимок экрана был отменён.</translation>
    </message>
    <message>
        <source>The desktop could not be captured. The desktop portal refused the screenshot.</source>
        <translation>Не удалось сделать снимок рабочего стола. Портал рабочего стола отказал в снимке экрана.</translation>
    </message>
    <message>
        <source>Cannot save image because the temporary folder cannot be written.</source>
        <translation>Не удаётся сохранить изображение: во временную папку нельзя записать.</translation>
    </message>
    <message>
        <source>Cannot save image because &quot;%1&quot; is not the name of a picture file.</source>
        <translation>Не удаётся сохранить изображение: «%1» — не имя файла изображения.</translation>
    </message>
    <message>
        <source>Cannot save image because disk is full.</source>
        <translation>Не удаётся сохранить изображение: диск заполнен.</translation>
    </message>
    <message>
        <source>Cannot save image to &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить изображение в «%1».</translation>
    </message>
</context>
</TS>
