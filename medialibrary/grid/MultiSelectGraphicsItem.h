#pragma once
// A cell that can be selected together with others. Besides the committed
// selected flag it carries a cover flag: the selection as it would be if the
// gesture in progress ended now. Covered cells are painted with a blue veil.

#include "UQGraphicsItem.h"

class MultiSelectGraphicsItem : public UQGraphicsItem
{
    Q_OBJECT
public:
    explicit MultiSelectGraphicsItem(int index, QObject* parent = nullptr);

    virtual void setCover(bool cover) { m_cover = cover; }
    virtual bool isCover() const { return m_cover; }

    void paint(QPainter* painter) override;

protected:
    bool m_cover = false;
};
