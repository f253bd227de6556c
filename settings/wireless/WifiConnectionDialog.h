#pragma once

#include "StealTipDialog.h"
#include "ui_WifiConnectionDialog.h"

#include <QDialog>

// A small frameless busy box shown while a wireless camera connects. For a
// take-over it turns invisible and shows its take-over tip instead; closing
// the tip (Cancel, Escape, its frame) reaches the holder as
// connectionCanceled(). The box talks to no camera: its holder decides when
// it shows, hides and ends.
class WifiConnectionDialog : public QDialog, public Ui::WifiConnectionDialog
{
    Q_OBJECT
public:
    using Variant = StealTipDialog::Variant;

    static constexpr int BoxWidth = 280;
    static constexpr int BoxHeight = 70;

    explicit WifiConnectionDialog(QWidget* parent, Variant variant = Variant::Presenter);

    // Whether the next show is a take-over; nothing changes on screen now.
    void startWithStealTip(bool steal);
    bool isStealTipStarted() const { return m_stealTip; }
    // Ends a take-over: tip closed, box opaque again; visibility unchanged.
    void endStealTip();
    void setText(const QString& text);
    void updateLanguage();

    StealTipDialog* stealTipDialog() const { return m_tip; }

signals:
    void connectionCanceled();

public slots:
    // Escape on the box itself.
    void reject() override;

private slots:
    void stealCanceled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // While the tip shows, the box shows nothing: window opacity alone is
    // ignored without a compositor.
    void setInvisible(bool invisible);

    Variant m_variant;
    StealTipDialog* m_tip = nullptr;
    bool m_stealTip = false;
    bool m_invisible = false;
};
