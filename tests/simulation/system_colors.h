// A fixture that gives the system colours values no default could be mistaken for, and restores the
// classic values afterwards.
#pragma once

#include "platform/core/system.h"

#include <gtest/gtest.h>

class WithSystemColors : public ::testing::Test {
protected:
    static constexpr COLORREF kButtonText = RGB(0x11, 0x22, 0x33);
    static constexpr COLORREF kWindow = RGB(0xAA, 0xBB, 0xCC);

    void SetUp() override {
        SetSysColor(COLOR_BTNTEXT, kButtonText);
        SetSysColor(COLOR_WINDOW, kWindow);
    }
    void TearDown() override { ResetSystemValues(); }
};
