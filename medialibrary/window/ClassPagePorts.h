#pragma once
// What the media library needs of the class view, which another library
// provides: its Class page and the roll-call window. Each port is a widget
// base with the operations and signals the media library uses and a harmless
// default (no class is open), which is also the least the contract asks for,
// so the library runs without the class view (its own tests). The class
// view's real page and window derive from these and are handed over by a
// factory: the one set with ClassPagePorts::setFactory, else the one the
// program links (kiru_class_page_factory), else the defaults.

#include <QDialog>
#include <QStringList>
#include <QWidget>

class QLabel;

class ClassPanelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClassPanelWidget(QWidget* parent = nullptr);

    // Paths of the items selected in the class view.
    virtual QStringList getSelectedPath() { return {}; }
    virtual void updateString();
    // Emits classExist() or classNotExist() for the class on show; the media
    // library calls it once after connecting the page's signals.
    virtual void checkClassExist() { emit classNotExist(); }

public slots:
    // Opens the class-management windows.
    virtual void showAdvancedClassManagement() {}
    // Closes the class on show.
    virtual void deleteClass() {}

signals:
    void uploadRequest(QStringList paths);
    void classExist();
    void classNotExist();
    // The folder into which pictures pushed to the class are saved.
    void openPushImageFolder(QString folder);

protected:
    // For the page that fills the port: it builds its own content.
    struct Bare
    {
    };
    ClassPanelWidget(QWidget* parent, Bare);

private:
    QLabel* m_note = nullptr;
};

// The roll-call window ("Class online information").
class RollCallDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RollCallDialog(QWidget* parent = nullptr);

    virtual void updateString();

protected:
    struct Bare
    {
    };
    RollCallDialog(QWidget* parent, Bare);

private:
    QLabel* m_note = nullptr;
};

class ClassPageFactory
{
public:
    virtual ~ClassPageFactory() = default;
    virtual ClassPanelWidget* createClassPanel(QWidget* parent) = 0;
    virtual RollCallDialog* createRollCallDialog(QWidget* parent) = 0;
};

namespace ClassPagePorts {
// The factory in force (not owned); null restores the ports' own defaults.
void setFactory(ClassPageFactory* factory);
ClassPanelWidget* createClassPanel(QWidget* parent);
RollCallDialog* createRollCallDialog(QWidget* parent);
}
