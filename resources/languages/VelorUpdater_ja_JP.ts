<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Downloading updates...</source>
        <translation>更新をダウンロードしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There are no new updates available</source>
        <translation>新しい更新はありません</translation>
    </message>
    <message>
        <source>You are using the latest version of Velor Zadoz</source>
        <translation>Velor Zadoz は最新バージョンです</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Run Freshet at startup</source>
        <translation>起動時に Freshet を実行する</translation>
    </message>
    <message>
        <source>Select the updates you want to install</source>
        <translation>インストールする更新を選択してください</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>The updates have been downloaded successfully.</source>
        <translation>更新のダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Unable to connect to update server.</source>
        <translation>更新サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 is installed. The programs use it from their next start.</source>
        <translation>Velor Zadoz %1 をインストールしました。各プログラムは次回の起動時からこのバージョンを使用します。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1 could not be installed. The version you have stays in use.</source>
        <translation>Velor Zadoz %1 をインストールできませんでした。現在のバージョンを引き続き使用します。</translation>
    </message>
    <message>
        <source>Velor Zadoz %1</source>
        <translation>Velor Zadoz %1</translation>
    </message>
    <message>
        <source>Cannot write to hard disk, please check your permission.</source>
        <translation>ハードディスクに書き込めません。アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Velor Zadoz was installed with the system&apos;s packages. Please update it with the system&apos;s package manager.</source>
        <translation>Velor Zadoz はシステムのパッケージでインストールされています。システムのパッケージマネージャーで更新してください。</translation>
    </message>
    <message>
        <source>The update was refused because it could not be verified.</source>
        <translation>アップデートを検証できなかったため、拒否されました。</translation>
    </message>
</context>
</TS>
