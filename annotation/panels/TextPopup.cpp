#include "TextPopup.h"

#include "AnnotationIntf.h"
#include "AnnotationToolBar.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStringListModel>

TextPopup::~TextPopup() = default;

void TextPopup::attach(const Widgets& widgets)
{
    m_widgets = widgets;
    FontComboBox* family = m_widgets.family;
    if (!family->validator() && family->lineEdit())
        connect(family->lineEdit(), &QLineEdit::editingFinished, this, &TextPopup::fontEditingFinished);

    // The size box offers the standard sizes; the first is current until the
    // first synchronisation.
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_widgets.size->addItem(QString::number(size));

    if (annoIntf) {
        if (traits().textPointSizeAtStart > 0)
            annoIntf->setFontPointSize(traits().textPointSizeAtStart);
        family->setCurrentFont(annoIntf->getFont());
    }

    // Connected only now, so that filling and setting the boxes sends
    // nothing to the service.
    // A family goes to the service when one is picked from the list. Qt 6's
    // font box also announces every text typed into it as a font, which
    // would hand the service half-typed names; the picked item is what the
    // user chose.
    connect(family, &QComboBox::currentIndexChanged, this, [this, family](int index) {
        if (index >= 0)
            fontFamilyChanged(QFont(family->itemText(index)));
    });
    connect(m_widgets.size, &QComboBox::currentIndexChanged, this, &TextPopup::fontSizeChanged);
    connect(m_widgets.bold, &QAbstractButton::clicked, this, &TextPopup::boldBtnClicked);
    connect(m_widgets.italic, &QAbstractButton::clicked, this, &TextPopup::italicBtnClicked);
    connect(m_widgets.underline, &QAbstractButton::clicked, this, &TextPopup::underlineBtnClicked);
}

bool TextPopup::listOpen() const
{
    return m_widgets.family->popupOpen || m_widgets.size->popupOpen;
}

void TextPopup::syncFontComboBox()
{
    if (!annoIntf)
        return;
    const QString size = QString::number(annoIntf->getFont().pointSize());
    SizeComboBox* box = m_widgets.size;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == size) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

void TextPopup::fontFamilyChanged(const QFont& font)
{
    if (annoIntf)
        annoIntf->setFontFamily(font.family());
}

void TextPopup::fontSizeChanged(int index)
{
    if (!annoIntf)
        return;
    const QList<int> sizes = QFontDatabase::standardSizes();
    if (sizes.isEmpty())
        return;
    const int size = index >= 0 && index < sizes.size() ? sizes.at(index) : sizes.first();
    annoIntf->setFontPointSize(size);
}

void TextPopup::fontEditingFinished()
{
    FontComboBox* box = m_widgets.family;
    const auto* model = qobject_cast<const QStringListModel*>(box->model());
    const QStringList families = model ? model->stringList() : QStringList();
    if (families.contains(box->currentText(), Qt::CaseSensitive))
        return;
    if (box->currentIndex() >= 0)
        box->setEditText(box->itemText(box->currentIndex()));
}

void TextPopup::boldBtnClicked(bool on)
{
    if (annoIntf)
        annoIntf->setFontBold(on);
}

void TextPopup::italicBtnClicked(bool on)
{
    if (annoIntf)
        annoIntf->setFontItalic(on);
}

void TextPopup::underlineBtnClicked(bool on)
{
    if (annoIntf)
        annoIntf->setFontUnderline(on);
}
