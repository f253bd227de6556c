<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>DeviceSetting::MyFavoriteCheckBox</name>
    <message>
        <source>My Padlens</source>
        <translation>Мои Padlens</translation>
    </message>
    <message>
        <source>is being used, so you can not remove it from My Padlens.</source>
        <translation>используется, поэтому его нельзя удалить из списка «Мои Padlens».</translation>
    </message>
</context>
<context>
    <name>DocCamSetting</name>
    <message>
        <source>  Customize the function of document camera</source>
        <translation>  Настройка функций документ-камеры</translation>
    </message>
    <message>
        <source>  Document camera connection</source>
        <translation>  Подключение документ-камеры</translation>
    </message>
    <message>
        <source>Choose connection type of document camera:         </source>
        <translation>Способ подключения документ-камеры:</translation>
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
        <source>Select a Padlens to connect:</source>
        <translation>Выберите Padlens для подключения:</translation>
    </message>
    <message>
        <source>Padlens Name</source>
        <translation>Имя Padlens</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Flicker:</source>
        <translation>Мерцание:</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>Adding Padlens to Wi-Fi network:</source>
        <translation>Подключение Padlens к сети Wi-Fi:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Advanced setting:</source>
        <translation>Дополнительные настройки:</translation>
    </message>
    <message>
        <source>Select a DocCam to connect:</source>
        <translation>Выберите документ-камеру для подключения:</translation>
    </message>
    <message>
        <source>DocCam Name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>  Resolution</source>
        <translation>  Разрешение</translation>
    </message>
    <message>
        <source>Choose the resolution of the document camera:</source>
        <translation>Выберите разрешение документ-камеры:</translation>
    </message>
    <message>
        <source>Can not detect any Padlens.</source>
        <translation>Не найдено ни одного устройства Padlens.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободна</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Занята</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>The configuration program &quot;%1&quot; is not installed.</source>
        <translation>Программа настройки «%1» не установлена.</translation>
    </message>
    <message>
        <source>Enter Padlens access password</source>
        <translation>Пароль доступа к Padlens</translation>
    </message>
    <message>
        <source>Please enter your access password for this Padlens:</source>
        <translation>Введите пароль доступа к этому устройству Padlens:</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Подключение выполнено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключена</translation>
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
    <name>ProgressDialog</name>
    <message>
        <source>Busy</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>Привязка...</translation>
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
    <name>StudentPenDataSource</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Опросить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>StudentPenSetting</name>
    <message>
        <source>  Check the status of student pen</source>
        <translation>  Состояние перьев учеников</translation>
    </message>
    <message>
        <source>  Student pen manager</source>
        <translation>  Управление перьями учеников</translation>
    </message>
    <message>
        <source>Student Pen ID</source>
        <translation>ID пера ученика</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Привязать</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Опросить</translation>
    </message>
    <message>
        <source>Choose the student pen model:</source>
        <translation>Выберите модель пера ученика:</translation>
    </message>
    <message>
        <source>KiruPen Student Pen</source>
        <translation>Перо ученика KiruPen</translation>
    </message>
    <message>
        <source>QL7 Interactive Student Pen</source>
        <translation>Интерактивное перо QL7</translation>
    </message>
    <message>
        <source>Student pen USB dongle is not connected.</source>
        <translation>USB-приёмник перьев учеников не подключён.</translation>
    </message>
    <message>
        <source>Pen binding</source>
        <translation>Привязка пера</translation>
    </message>
    <message>
        <source>Pen removing</source>
        <translation>Удаление пера</translation>
    </message>
</context>
<context>
    <name>TeacherPenSetting</name>
    <message>
        <source>  Check the status of teacher pen and customize function button</source>
        <translation>  Состояние пера учителя и назначение функциональной кнопки</translation>
    </message>
    <message>
        <source>  Customize teacher pen function</source>
        <translation>  Настройка функций пера учителя</translation>
    </message>
    <message>
        <source>Assign teacher pen:</source>
        <translation>Назначить перо учителя:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>Signal status:</source>
        <translation>Сигнал:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Scroll page up</source>
        <translation>Страница вверх</translation>
    </message>
    <message>
        <source>Function mode:</source>
        <translation>Режим кнопки:</translation>
    </message>
    <message>
        <source>Cursor speed</source>
        <translation>Скорость курсора</translation>
    </message>
    <message>
        <source>Battery status:</source>
        <translation>Батарея:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Cursor speed:</source>
        <translation>Скорость курсора:</translation>
    </message>
    <message>
        <source>Scroll page down</source>
        <translation>Страница вниз</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>Presenter mode</source>
        <translation>Режим презентации</translation>
    </message>
    <message>
        <source>Mouse mode</source>
        <translation>Режим мыши</translation>
    </message>
    <message>
        <source>Teacher pen USB dongle is not connected.</source>
        <translation>USB-приёмник пера учителя не подключён.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove teacher pen:</source>
        <translation>Удалить перо учителя:</translation>
    </message>
    <message>
        <source>Enter/Leave presentation</source>
        <translation>Начать/закончить показ</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Привязка</translation>
    </message>
</context>
<context>
    <name>VelorSetting</name>
    <message>
        <source>Device Manager</source>
        <translation>Диспетчер устройств</translation>
    </message>
    <message>
        <source>Teacher pen</source>
        <translation>Перо учителя</translation>
    </message>
    <message>
        <source>Doc Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Student pen</source>
        <translation>Перо ученика</translation>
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
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
</TS>
