/*
 * Measures whether the texts in a widget window fit, by comparing the pixels each one needs with
 * the pixels its control leaves for it. shownTexts walks the widget tree, builds a path for each
 * visible widget and passes it to the helper for its type, which appends ShownText records to one
 * shared list. Labels and buttons also lose the room that their ancestors clip away, which
 * shownPart and clippedOff work out. accessibleNames walks the same tree but only collects names,
 * and looksEnglish judges a single string without any widget.
 */
#include "LayoutInspector.h"

#include "AccessibleItems.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>

namespace LayoutInspector {
namespace {

// Mnemonic marks take no room.
QString plain(const QString& text)
{
    return AccessibleItems::withoutMnemonics(text);
}

// The widest line decides, since a text with line breaks is drawn as several lines: "AB\nCDEF"
// needs the width of "CDEF".
int lineWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // An unnamed widget is told apart by how many siblings of exactly its class come before it, so
    // the third unnamed QLabel of a parent becomes "QLabel[2]". Adding or reordering such siblings
    // changes the path.
    int position = 0;
    if (const QObject* parent = widget->parent()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == widget)
                break;
            if (sibling->metaObject() == widget->metaObject())
                ++position;
        }
    }
    return QStringLiteral("%1[%2]").arg(QString::fromLatin1(widget->metaObject()->className())).arg(position);
}

QString pathOf(const QWidget* widget, const QWidget* window)
{
    // The window itself is left out of the path, outermost parent first; only when the widget is
    // the window does its own name stand alone.
    QStringList parts;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        parts.prepend(nameOf(w));
    return parts.isEmpty() ? nameOf(window) : parts.join(QLatin1Char('/'));
}

// The part of `w`, in its own coordinates, that its ancestors let show: a
// layout that wants more room than its frame has runs past the frame's
// edge, and what lies there is cut.
QRect shownPart(const QWidget* w)
{
    QRect part = w->rect();
    QPoint offset;
    // offset grows into the position of w inside the current parent, so shifting the parent's
    // rectangle back by it gives that rectangle in w's coordinates. A child at x = 80 in a parent
    // 100 wide sees it from -80 to 19, which leaves 20 pixels showing. The walk stops at a window,
    // whose pos() is no longer relative to a clipping parent.
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        part &= p->parentWidget()->rect().translated(-offset);
    }
    return part;
}

// Pixels of a text spanning [left, left + width) that its ancestors cut off.
int clippedOff(const QWidget* w, int left, int width)
{
    const QRect part = shownPart(w);
    if (part.isEmpty())
        return width;
    // QRect::right() is the last pixel inside, hence the + 1. With a part from 0 to 19, a text at
    // left 0 and 50 wide loses 50 - 20 = 30 pixels. Each side is held at 0 so that spare room on
    // one side does not offset a cut on the other.
    return qMax(0, part.left() - left) + qMax(0, left + width - (part.right() + 1));
}

void label(QLabel* l, const QString& path, QList<ShownText>& out)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // Qt's default indent is -1, which must not add to the room.
    const int indent = qMax(0, l->indent());
    ShownText shown{path, l->text(), 0, box.width() - indent};
    // Auto text is judged by Qt's own guess, so markup is measured as it is rendered and its tags
    // are not counted as letters.
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (l->wordWrap()) {
        // A wrapped text needs its height; the width it is given is its room.
        // A word wider than the label cannot wrap and is cut at the side.
        // (Text without spaces, as Japanese, breaks between its characters.)
        const QString plainText = rich ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
        QTextLayout layout(plainText, l->font(), l);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int widestLine = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Keeps the line width positive where margins and indent use up the whole label.
            line.setLineWidth(qMax(1, shown.room));
            widestLine = qMax(widestLine, qCeil(line.naturalTextWidth()));
        }
        layout.endLayout();
        // need and room change their meaning here: widths when a single word is too wide, heights
        // otherwise. With a room of 60, a word of 75 pixels is recorded as 75 against 60; if every
        // line fits, the height the label wants at its present width stands against the height it
        // has.
        if (widestLine > shown.room) {
            shown.need = widestLine;
        } else {
            shown.need = l->heightForWidth(l->width());
            shown.room = l->height();
        }
    } else if (rich) {
        QTextDocument document;
        document.setDefaultFont(l->font());
        // A document's default margin would be added to the ideal width and report a cut that is
        // not there.
        document.setDocumentMargin(0);
        document.setHtml(l->text());
        shown.text = document.toPlainText();
        shown.need = qCeil(document.idealWidth());
    } else {
        shown.need = lineWidth(l->fontMetrics(), l->text());
    }
    // A text may fit its label and still be hidden by a parent. Wrapped labels are left out
    // because their numbers may be heights, and a text already cut needs no second finding.
    if (!l->wordWrap() && !shown.cut()) {
        // Turns leading and trailing alignment into real left and right for the layout direction,
        // so that right-to-left languages are measured at the side where the text stands.
        const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        int left = box.left() + indent;
        if (align & Qt::AlignRight)
            left = box.right() + 1 - shown.need;
        else if (align & Qt::AlignHCenter)
            left = box.left() + (box.width() - shown.need) / 2;
        // The hidden pixels are taken from the need, not from the label's room, so spare space
        // cannot hide the cut: a need of 60 with 15 hidden leaves a room of 45.
        if (const int off = clippedOff(l, left, shown.need); off > 0)
            shown.room = shown.need - off;
    }
    if (l->text().contains(QChar(0x2026)))
        shown.need = qMax(shown.need, shown.room + 1); // elided by the code that set it
    out.append(shown);
}

void button(QAbstractButton* b, const QString& path, QList<ShownText>& out)
{
    const QString text = plain(b->text());
    if (text.isEmpty())
        return;
    QStyle* style = b->style();
    int room = b->contentsRect().width();
    // An icon is counted as part of the need, with a gap of 4 pixels beside it.
    int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        const bool check = qobject_cast<QCheckBox*>(b);
        room -= style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                + style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                     nullptr, b);
    } else if (auto* tool = qobject_cast<QToolButton*>(b)) {
        // With an icon set, this style draws no text, so there is nothing to cut.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
            return;
        // Only an icon beside the text takes width from it; in the other styles it is above the
        // text or absent.
        if (tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon)
            iconRoom = 0;
        room -= 4;
    } else {
        // The push button's bevel.
        room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    // What the ancestors cut off the button is cut off its room.
    room -= clippedOff(b, 0, b->width());
    out.append({path, text, lineWidth(b->fontMetrics(), text) + iconRoom, room});
}

// A tab's own wish for its size is protected; a member pointer taken
// through a derived class reaches it on any tab bar.
struct TabBarAccess : QTabBar
{
    using QTabBar::tabSizeHint;
};

void tabs(QTabBar* bar, const QString& path, QList<ShownText>& out)
{
    // tabSizeHint is virtual, so the call through this pointer reaches the override of the bar's
    // real class.
    QSize (QTabBar::*wish)(int) const = &TabBarAccess::tabSizeHint;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        const QRect tab = bar->tabRect(i);
        // A tab past the bar's end is cut as much as an elided one.
        const int room = qMin(tab.width(), bar->width() - tab.left());
        // A style sheet may fix the tab's width whatever its text needs.
        const int need = qMax((bar->*wish)(i).width(), bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))) + 8);
        out.append({path + QStringLiteral("/tab[%1]").arg(i), plain(bar->tabText(i)), need, room});
    }
}

void header(QHeaderView* view, const QString& path, QList<ShownText>& out)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view);
    // The sort mark's width is added to every horizontal section, not just the sorted one.
    const int mark = view->isSortIndicatorShown() ? view->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, view) : 0;
    for (int logical = 0; logical < view->count(); ++logical) {
        if (view->isSectionHidden(logical))
            continue;
        const QString text = model->headerData(logical, view->orientation()).toString();
        if (text.isEmpty())
            continue;
        const QFont font = model->headerData(logical, view->orientation(), Qt::FontRole).value<QFont>();
        // A font that the model gives for a section replaces the view's, since it changes the
        // width of the text.
        const QFontMetrics metrics(model->headerData(logical, view->orientation(), Qt::FontRole).isValid() ? font
                                                                                                           : view->font());
        int room = view->sectionSize(logical);
        if (view->orientation() == Qt::Horizontal) {
            // A section reaching past the header's end shows only its part.
            room = qMin(room, view->width() - view->sectionViewportPosition(logical));
        }
        // Horizontal sections are measured by width, vertical ones by height, where sectionSize is
        // the row's height.
        const int need = view->orientation() == Qt::Horizontal ? lineWidth(metrics, text) + margin + mark
                                                                : metrics.height();
        out.append({path + QStringLiteral("/section[%1]").arg(logical), text, need, room});
    }
}

// Every item of a closed box shows in its field once chosen: each needs room.
void comboItems(QComboBox* combo, const QString& path, QList<ShownText>& out)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // initFrom fills only the general widget state; editable and frame must be set by hand because
    // the style may place the edit field differently for them.
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const int room = combo->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .width();
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        out.append({path + QStringLiteral("/item[%1]").arg(i), text, combo->fontMetrics().horizontalAdvance(text) + icon,
                    room});
    }
}

// Qt's own parts (a calendar's month button) speak Qt's language; the
// containers Qt puts around our own widgets (a tab widget's pages and tab
// bar, a scroll area's viewport) hold our texts.
bool isQtsOwnPart(const QString& path)
{
    static const QStringList Containers{QStringLiteral("qt_tabwidget_stackedwidget"),
                                        QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("qt_scrollarea_viewport")};
    // One such part anywhere in the path rules out everything below it, so a label under
    // "qt_calendar_navigationbar" is skipped while one under "qt_scrollarea_viewport" is kept.
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.startsWith(QLatin1String("qt_")) && !Containers.contains(part))
            return true;
    }
    return false;
}

}

QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> out;
    // findChildren returns descendants only, so the window is put in front by hand.
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        // Leaves out what is hidden inside the window, such as the pages of tabs that are not
        // selected. The window itself is exempt from the test.
        if (!w->isVisibleTo(window) && w != window)
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        const QString path = pathOf(w, window);
        if (isQtsOwnPart(path))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l, path, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(b, path, out);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            tabs(bar, path, out);
        else if (auto* view = qobject_cast<QHeaderView*>(w))
            header(view, path, out);
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !qobject_cast<QFontComboBox*>(w))
            comboItems(combo, path, out); // a font box lists the machine's font names
        else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (!group->title().isEmpty())
                out.append({path, plain(group->title()), group->fontMetrics().horizontalAdvance(plain(group->title())),
                            group->width() - 16});
        }
    }
    return out;
}

QList<ShownText> accessibleNames(QWidget* window)
{
    // Hidden widgets and Qt's own parts are included here, unlike in shownTexts. need and room
    // stay 0, so cut() is false for these records.
    QList<ShownText> names;
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->accessibleName().isEmpty())
            names.append({pathOf(w, window), w->accessibleName(), 0, 0});
    }
    return names;
}

bool looksEnglish(const QString& text)
{
    // Names of the suite and its parts, abbreviations and units read the
    // same in every language.
    static const QStringList Kept{
        QStringLiteral("Corvik2"), QStringLiteral("Tunewell"), QStringLiteral("Miniband"), QStringLiteral("Freshet"),
        QStringLiteral("Padlens"), QStringLiteral("Kiru"), QStringLiteral("Velor"), QStringLiteral("Zadoz"),
        QStringLiteral("USB"), QStringLiteral("FTP"), QStringLiteral("IP"), QStringLiteral("Wi"), QStringLiteral("Fi"),
        QStringLiteral("SSID"), QStringLiteral("HDMI"), QStringLiteral("VGA"), QStringLiteral("AVI"),
        QStringLiteral("MP4"), QStringLiteral("JPEG"), QStringLiteral("JPG"), QStringLiteral("PNG"),
        QStringLiteral("Hz"), QStringLiteral("kbps"), QStringLiteral("Mbps"), QStringLiteral("fps"),
        QStringLiteral("MB"), QStringLiteral("GB"), QStringLiteral("KB"), QStringLiteral("px"), QStringLiteral("ms"),
        QStringLiteral("OCR"), QStringLiteral("PDF"), QStringLiteral("URL"), QStringLiteral("ID"), QStringLiteral("PC"),
        QStringLiteral("N/A"), QStringLiteral("NA"), QStringLiteral("AM"), QStringLiteral("PM"),
        QStringLiteral("Dropbox"), QStringLiteral("Google"), QStringLiteral("Drive"), QStringLiteral("YouTube"),
        QStringLiteral("Facebook"), QStringLiteral("Twitter"), QStringLiteral("Box"), QStringLiteral("OneDrive"),
        QStringLiteral("Evernote"), QStringLiteral("Flickr"), QStringLiteral("Picasa"), QStringLiteral("Plurk"),
        QStringLiteral("Weibo"), QStringLiteral("Youku"), QStringLiteral("Tudou"),
    };
    // Single letters are no words, and hyphens and apostrophes belong to the word, so "Wi-Fi" is
    // looked up whole.
    static const QRegularExpression Word(QStringLiteral("[A-Za-z][A-Za-z'-]+"));
    // Addresses (www.kiru.example, a@b.example) are no words.
    static const QRegularExpression Address(QStringLiteral("^\\s*(\\S+@\\S+|(https?://)?www\\.\\S+)\\s*$"));
    // The pattern spans the whole text: a sentence that merely contains an address is still judged
    // by its words.
    if (Address.match(text).hasMatch())
        return false;
    for (auto it = Word.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        bool kept = false;
        for (const QString& k : Kept) {
            // A kept name may begin a compound: "USB-Kabel" passes through "USB-", and "Wi-Fi"
            // through "Wi-".
            if (word.compare(k, Qt::CaseInsensitive) == 0 || word.startsWith(k + QLatin1Char('-'), Qt::CaseInsensitive)) {
                kept = true;
                break;
            }
        }
        // One word outside the list is enough. The test knows letters, not vocabulary, so a French
        // word such as "Fichier" answers true as well.
        if (!kept)
            return true;
    }
    return false;
}

}
