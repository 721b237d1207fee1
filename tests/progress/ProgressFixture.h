#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessPlayer.h"
#include "engine/io/FileAccess.h"
#include "progress/AchievementsManager.h"
#include "tests/app/TempDataFolder.h"

// A headless engine with an empty data folder of its own.
class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture() { player.engine().setPersistentDataPath(data.path()); }

    // A main scene with the achievement store, woken.
    AchievementsManager& startManager() {
        auto& manager = player.createScene("Main")
                            .createObject("AchievementsManager")
                            .addComponent<AchievementsManager>();
        player.step();
        return manager;
    }

    std::string fileText(const std::string& name) const {
        return engine::FileAccess::readAll(data.file(name)).value_or("<no file>");
    }

    static AchievementSaveDataClass& record() { return AchievementsManager::achievementSaveData; }

    // Collects every star position of a tier.
    static void collectTier(int tier) {
        for (int type = 0; type < 5; ++type)
            for (int position = 1; position <= 3; ++position)
                record().Star(tier, type, position).collected = true;
    }

    TempDataFolder data;
    engine::HeadlessPlayer player;
};
