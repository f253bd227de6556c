#pragma once
// What tells the three families of annotation panels apart (live view,
// comparison screen, whiteboard). The panels share one implementation each;
// every difference that is not a form lives here as data.

class AnnotationBase;
class WbAnnotationBase;
class AnnotationBaseCtrl;

// The style sheet that the comparison and whiteboard tool bars and their
// colour, shape and line-style popups set on themselves.
extern const char* const toolBtnStyleSheet;

struct FamilyTraits
{
    // The bar and its colour, shape and line-style popups set toolBtnStyleSheet.
    bool toolButtonSheet;
    // The whiteboard hides its hand button (tool 0).
    bool handButtonShown;
    // selectAnn() announces the select tool itself; otherwise it announces
    // freehand and then switches the service to select without a signal.
    bool selectAnnouncesSelect;
    // The bar registers itself as the receiver of undo/redo availability;
    // otherwise the screen hosting it does.
    bool barReceivesUndoState;
    // Height of the popups' pointer arrow and of their background strip.
    int arrowHeight;
    int stripHeight;
    // The line-style popup's pointer arrow follows its shiftX.
    bool arrowFollowsShift;
    // Point size the text popup gives the service when it is built; 0: none.
    double textPointSizeAtStart;
};

struct ComparisonFamily
{
    using Bar = AnnotationBase;
    static constexpr FamilyTraits traits{true, true, false, false, 45, 40, true, 0.0};
};

struct WhiteboardFamily
{
    using Bar = WbAnnotationBase;
    static constexpr FamilyTraits traits{true, false, false, false, 45, 40, true, 0.0};
};

struct LiveFamily
{
    using Bar = AnnotationBaseCtrl;
    static constexpr FamilyTraits traits{false, false, true, true, 49, 44, false, 36.0};
};

// Makes the panels' pictures available (the library is static, so its
// resources are not registered by themselves). Cheap after the first call.
void ensureAnnotationPanelResources();
