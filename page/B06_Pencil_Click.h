#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "page/B06_Pencil.h"

// Sits on the pencil's animated model, whose animation events say when a stroke starts and ends.
class B06_Pencil_Click : public engine::Component {
public:
    engine::Ref<B06_Pencil> PencilScript;

    void PencilOff();
    void PencilOn();
};
