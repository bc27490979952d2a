#pragma once

#include <string>

namespace velmor {

/// A notice of the server that scrolls across the top of the screen a number of times.
struct TopBarNotificationData {
    /// The lower, the more urgent.
    enum : int { COLOR_RED = 0, COLOR_ORANGES = 1, COLOR_GREEN = 2, COLOR_WHITE = 3 };

    TopBarNotificationData(std::string message, int color, int count, bool isHorizontalStyle);

    /// Starts a pass.
    void PopShow();
    /// Makes it ready for another pass.
    void ShowEnd();
    /// Lets a running pass finish and cancels the rest.
    void EndNext();

    std::string Message;
    int Color;
    /// Passes still to start.
    int Count;
    int CountMax;
    double TimeAdd;
    bool IsShowing = false;
    /// Of the present pass, from 0 to 1. The bar writes it.
    float Progress = 0;
    bool IsHorizontalStyle;
};

} // namespace velmor
