#pragma once

#include "engine/frontend/DrawSteps.h"

namespace engine {

// What draws the steps a DrawPlan hands out, in the order it hands them out.
class DrawStepSink {
public:
    virtual ~DrawStepSink() = default;
    virtual void drawMesh(const MeshStep& step) = 0;
    virtual void drawQuads(const QuadStep& step) = 0;

protected:
    DrawStepSink() = default;
    DrawStepSink(const DrawStepSink&) = default;
    DrawStepSink& operator=(const DrawStepSink&) = default;
};

}  // namespace engine
