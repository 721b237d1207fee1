#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Sits on the page scene of another book's cover: while that cover is in view, the wrong-book
// screen says so.
class BookCoverWarningScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> wrongBookScreen;

    void onEnable() override;
    void onDisable() override;
};
