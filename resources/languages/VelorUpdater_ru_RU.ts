<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Downloading updates...</source>
        <translation>Загрузка обновлений...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There are no new updates available</source>
        <translation>Новых обновлений нет</translation>
    </message>
    <message>
        <source>You are using the latest version of Velor Zadoz</source>
        <translation>У вас последняя версия Velor Zadoz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Run Freshet at startup</source>
        <translation>Открывать Freshet при запуске</translation>
    </message>
    <message>
        <source>Select the updates you want to install</source>
        <translation>Выберите обновления для установки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>The updates have been downloaded successfully.</source>
        <translation>Обновления загружены.</translation>
    </message>
    <message>
        <source>Unable to connect to update server.</source>
        <translation>Не удаётся подключиться к серверу обновлений.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 is installed. The programs use it from their next start.</source>
        <translation>Velor Zadoz %1 установлена. Программы будут использовать её после следующего запуска.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 could not be installed. The version you have stays in use.</source>
        <translation>Не удалось установить Velor Zadoz %1. Остаётся текущая версия.</translation>
    </message>
    <message>
        <source>Velor Zadoz %1</source>
        <translation>Velor Zadoz %1</translation>
    </message>
    <message>
        <source>Cannot write to hard disk, please check your permission.</source>
        <translation>Не удаётся записать на диск. Проверьте права доступа.</translation>
    </message>
    <message>
        <source>Velor Zadoz was installed with the system&apos;s packages. Please update it with the system&apos;s package manager.</source>
        <translation>Velor Zadoz установлена из пакетов системы. Обновите её с помощью менеджера пакетов системы.</translation>
    </message>
    <message>
        <source>The update was refused because it could not be verified.</source>
        <translation>Обновление отклонено: его не удалось проверить.</translation>
    </message>
</context>
</TS>
