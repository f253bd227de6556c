#pragma once
// The tool button that opens the upload manager. While uploads wait it plays
// a small picture that rises into the button and then keeps bobbing: two
// paths of points in 1/32 of the button's size, one step per interval.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <QToolButton>

class UQAnimateButton : public QToolButton
{
    Q_OBJECT
public:
    explicit UQAnimateButton(QWidget* parent = nullptr);

    // Arms the button (defines the paths again); start() does nothing before.
    void init();
    void start(const QImage& picture, unsigned long long intervalMs);
    void stop();
    bool isAnimeRunning() const { return m_timer.isActive(); }

    // The picture's rectangle now; null when nothing is drawn.
    QRect pictureRect() const;
    int pathIndex() const { return m_pathIndex; }
    int step() const { return m_step; }
    const QList<QList<QPoint>>& paths() const { return m_paths; }

public slots:
    void animateTimeout();

protected:
    virtual void defineAnimateBehavior();
    virtual void changeStep();
    void paintEvent(QPaintEvent* event) override;

    QList<QList<QPoint>> m_paths;

private:
    QTimer m_timer;
    QImage m_picture;
    int m_pathIndex = 0;
    int m_step = 0;
    bool m_armed = false;
};
