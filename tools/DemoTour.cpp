#include "tools/DemoTour.h"

#include "engine/core/Engine.h"
#include "tools/AppLauncher.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"

void runDemoTour(AppLauncher& app) {
    constexpr double kSecondsPerPage = 1.5;
    for (tracking::ImageTargetBehaviour* target : app.engine().findObjectsOfType<tracking::ImageTargetBehaviour>()) {
        app.tracker().find(target->trackedName());
        app.player().runSeconds(kSecondsPerPage);
    }
}
