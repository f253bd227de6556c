#pragma once
// The outer widget of the owner-drawn grid: it holds a UQScrollArea and a
// UQViewWidget and keeps their sizes in step. Derived views pass deferInit
// true, create their own view widget in initWidgets() and call initWidgets()
// and initUI() from their own constructors, so that their overrides apply.

#include <QWidget>

class QGridLayout;
class UQScrollArea;
class UQViewWidget;

class UQThumbnailView : public QWidget
{
    Q_OBJECT
public:
    explicit UQThumbnailView(QWidget* parent = nullptr);
    UQThumbnailView(bool deferInit, QWidget* parent);
    ~UQThumbnailView() override;

    virtual void clearItems();
    virtual void initWidgets();
    virtual void initItems();
    virtual void releaseWidgets();

    void initUI();
    UQScrollArea* scrollArea() const { return m_scrollArea; }
    UQViewWidget* viewWidget() const { return m_viewWidget; }

public slots:
    void onOffsetChanged(int horizontal, int vertical);
    void onViewportSizeChanged(QSize size);
    void syncSize();
    void revChangeSliderOffsetRequst(unsigned short orientation, int delta);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void release();

    QGridLayout* m_layout = nullptr;
    UQScrollArea* m_scrollArea = nullptr;
    UQViewWidget* m_viewWidget = nullptr;
};
