#pragma once
// The thumbnail view base of multi-selection grids. It builds nothing itself:
// a derived view calls initWidgets() and initUI() from its own constructor.

#include "UQThumbnailView.h"

class MultiSelectThumbnailView : public UQThumbnailView
{
    Q_OBJECT
public:
    explicit MultiSelectThumbnailView(QWidget* parent = nullptr);

    void initWidgets() override;
    // Placeholder cells; derived views replace it.
    void initItems() override;
};
