#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tracking/camera/BookTargets.h"
#include "tracking/camera/PageViewRenderer.h"

// Every test of the camera tracker shares one database of the book's pages: drawing and
// describing 28 pictures is the slow part, and it is the same for all of them.
class CameraFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pictures_) {
            pictures_ =
                std::make_unique<std::vector<tracking::TargetPicture>>(tracking::bookTargetPictures());
            database_ = tracking::bookTargetDatabase(cacheDir());
        }
    }

    // The tests' own feature cache.
    static std::filesystem::path cacheDir() { return MUDDLE_TEST_CACHE_DIR; }

    static const std::vector<tracking::TargetPicture>& pictures() { return *pictures_; }
    static std::shared_ptr<const tracking::TargetDatabase> database() { return database_; }

    // A renderer holding every page picture in database order.
    static tracking::PageViewRenderer renderer() {
        tracking::PageViewRenderer r(3);
        for (const auto& p : pictures()) r.addPicture(p.picture);
        return r;
    }

    // A small camera image of a page, as steady as a phone on a stand.
    static tracking::CameraShot view(double fill, double tilt, double direction = 30, double roll = 0) {
        tracking::CameraShot s;
        s.imageSize = {320, 240};
        s.fill = fill;
        s.tiltDegrees = tilt;
        s.tiltDirectionDegrees = direction;
        s.rollDegrees = roll;
        s.noise = 2;
        return s;
    }

    static double cornerError(const tracking::PageCorners& a, const tracking::PageCorners& b) {
        double worst = 0;
        for (std::size_t i = 0; i < 4; ++i) worst = std::max(worst, cv::norm(a[i] - b[i]));
        return worst;
    }

private:
    static inline std::unique_ptr<std::vector<tracking::TargetPicture>> pictures_;
    static inline std::shared_ptr<const tracking::TargetDatabase> database_;
};
