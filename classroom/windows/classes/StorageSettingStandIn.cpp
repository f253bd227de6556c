/*
 * Lays out a wrapped message above a right-aligned Close button, and fills both through
 * updateString(), which the constructor runs once and a language change can run again.
 */
#include "StorageSettingStandIn.h"

#include "ClassWindowSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StorageSettingStandIn::StorageSettingStandIn(QWidget* parent)
    : StorageSettingPort(parent)
    , m_text(new QLabel(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("StorageSetting"));
    setModal(true);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_text);
    column->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Needs the label and the button to exist already. Called from a constructor, it runs this
    // class's version even if a derived class overrides it.
    updateString();
    resize(420, 140);
}

StorageSettingStandIn::~StorageSettingStandIn() = default;

void StorageSettingStandIn::updateString()
{
    setWindowTitle(tr("Storage Setting"));
    m_text->setText(tr("Backing up, restoring and importing classes are not available in this version."));
    m_close->setText(tr("Close"));
}
