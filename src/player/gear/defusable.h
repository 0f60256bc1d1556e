#pragma once

#include "platform/scene.h"

namespace zel {

/// A bomb, as the defuse dialog sees it.
class Defusable {
public:
    virtual ~Defusable() = default;

    virtual bool isDefused() const = 0;
    /// Stops it for good, unless it has already gone off.
    virtual void defuse() = 0;
};

/// The defuse dialog, as a bomb sees it. It stands on "/HUDCamera/BOMBDEFUSALDialog".
class DefusePrompt {
public:
    virtual ~DefusePrompt() = default;

    virtual void showDefuseUI() = 0;
    virtual void hideDefuseUI() = 0;
    virtual void setBombObject(Object& bombObject) = 0;
    /// In physics steps.
    virtual void setTimer(float timeTick) = 0;
    /// Clears `BombDefusalScript::isDefusing`, so that the button has to be pressed anew.
    virtual void releaseButton() = 0;
};

}  // namespace zel
