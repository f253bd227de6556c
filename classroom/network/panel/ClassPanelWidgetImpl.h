#pragma once
// The "Class" page of the media library: the open class's name and a
// switch-class button, the number of students online against the class's
// total with the evaluate, lock and reset buttons, and below them the live
// class view. Without a class it shows only the switch button and a tip.
// It fills the media library's ClassPanelWidget port; the form is
// Ui::ClassPanelWidget. GUI thread only.

#include "ClassPagePorts.h"
#include "ClassViewObserver.h"
#include "ClassViewServices.h"

#include <memory>

class ClassThumbnailView;

namespace Ui {
class ClassPanelWidget;
}

class ClassPanelWidgetImpl : public ClassPanelWidget, public ClassViewObserver
{
    Q_OBJECT
public:
    static constexpr int ClassNameWidth = 100;

    explicit ClassPanelWidgetImpl(QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~ClassPanelWidgetImpl() override;

    QStringList getSelectedPath() override;
    void updateString() override;
    void checkClassExist() override;
    void revUploadRequest(QStringList paths) override;

    ClassThumbnailView* view() const { return m_view; }
    bool classPresent() const { return m_classPresent; }
    Ui::ClassPanelWidget* form() const { return ui.get(); }

public slots:
    void setClassName(QString name);
    void setTotalStudents(QString total);
    void setOnlineStudents(QString online);
    void showAdvancedClassManagement() override;
    void deleteClass() override;

private:
    void connectForm();

    std::unique_ptr<Ui::ClassPanelWidget> ui;
    ClassThumbnailView* m_view = nullptr;
    bool m_classPresent = false;
};
