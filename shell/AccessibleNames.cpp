#include "AccessibleNames.h"

#include "AccessibleItems.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QWidget>

namespace {
// The name we took from a control's tool tip, kept on the control, so that
// a retranslated tool tip replaces it while a name given by a form, or by
// the code after us, stays.
constexpr char NamedFromToolTip[] = "kiruNamedFromToolTip";
// The context and source text of a name given by setTranslatedName.
constexpr char NameContext[] = "kiruNameContext";
constexpr char NameSource[] = "kiruNameSource";

void retranslateName(QWidget* control)
{
    const QByteArray source = control->property(NameSource).toByteArray();
    if (source.isEmpty())
        return;
    const QByteArray context = control->property(NameContext).toByteArray();
    control->setAccessibleName(QCoreApplication::translate(context.constData(), source.constData()));
}

bool meaningful(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

QString plainToolTip(const QString& toolTip)
{
    // Tool tips may be rich text; the bus wants the words.
    const QString plain = Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText()
                                                       : toolTip;
    return plain.simplified();
}

// Names for controls that have no tool tip of their own: the edit field of
// an editable combo box says what the box says, Qt's "more" buttons of menu
// and tool bars say what they are, and a scroll bar (a scroll area's own has
// neither text nor tool tip) says which way it scrolls.
QString fallbackName(const QWidget* control)
{
    if (const auto* bar = qobject_cast<const QScrollBar*>(control)) {
        return bar->orientation() == Qt::Vertical ? QCoreApplication::translate("AccessibleNames", "Vertical scroll bar")
                                                  : QCoreApplication::translate("AccessibleNames", "Horizontal scroll bar");
    }
    if (qobject_cast<const QLineEdit*>(control)) {
        if (const auto* combo = qobject_cast<const QComboBox*>(control->parentWidget())) {
            if (!combo->accessibleName().isEmpty())
                return combo->accessibleName();
            return plainToolTip(combo->toolTip());
        }
    }
    const QString objectName = control->objectName();
    if (objectName == QLatin1String("qt_menubar_ext_button") || objectName == QLatin1String("qt_toolbar_ext_button"))
        return QCoreApplication::translate("AccessibleNames", "More");
    return {};
}

class NamingFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show: // a form may name a control after it was polished
        case QEvent::ToolTipChange:
            if (watched->isWidgetType())
                AccessibleNames::nameFromToolTip(static_cast<QWidget*>(watched));
            break;
        case QEvent::LanguageChange:
            if (watched->isWidgetType()) {
                retranslateName(static_cast<QWidget*>(watched));
                AccessibleNames::nameFromToolTip(static_cast<QWidget*>(watched));
            }
            break;
        default:
            break;
        }
        return false;
    }
};
} // namespace

bool AccessibleNames::nameFromToolTip(QWidget* control)
{
    // Only what a user acts on: a label or a frame is named by its text or
    // needs no name, and a tool tip there must not replace the words shown.
    if (!control || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
                      || qobject_cast<QAbstractSlider*>(control) || qobject_cast<QAbstractSpinBox*>(control)
                      || qobject_cast<QLineEdit*>(control)))
        return false;
    const QString ourName = control->property(NamedFromToolTip).toString();
    const bool ours = !ourName.isEmpty() && control->accessibleName() == ourName;
    if (!control->accessibleName().isEmpty() && !ours)
        return true;
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button && meaningful(button->text())) {
        if (ours) {
            // The button has a text now: the text names it.
            control->setAccessibleName(QString());
            control->setProperty(NamedFromToolTip, QVariant());
        }
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        nameFromToolTip(combo->lineEdit());
    QString name = plainToolTip(control->toolTip());
    if (name.isEmpty())
        name = fallbackName(control);
    if (name.isEmpty())
        return !control->accessibleName().isEmpty();
    if (control->accessibleName() != name) {
        control->setAccessibleName(name);
        control->setProperty(NamedFromToolTip, name);
    }
    return true;
}

void AccessibleNames::setTranslatedName(QWidget* control, const char* context, const char* source)
{
    if (!control)
        return;
    control->setProperty(NameContext, QByteArray(context));
    control->setProperty(NameSource, QByteArray(source));
    retranslateName(control);
}

void AccessibleNames::nameTreeFromToolTips(QWidget* root)
{
    if (!root)
        return;
    nameFromToolTip(root);
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        nameFromToolTip(w);
}

void AccessibleNames::install(QApplication* app)
{
    static NamingFilter* filter = nullptr;
    if (!app || filter)
        return;
    filter = new NamingFilter(app);
    app->installEventFilter(filter);
    AccessibleItems::install();
}
