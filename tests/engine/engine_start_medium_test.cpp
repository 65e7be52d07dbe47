// SPDX-License-Identifier: GPL-3.0-or-later
// A light ray's start medium: the triangles' edges are built once per run, and
// only for the triangles a ray's test reaches, as each test built them before.
#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/setup.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// Triangle 1 has two vertices apart as floats but on one whole pixel: building
// its edges raises the line-angle error. A ray whose head lies in triangle 0
// never gets as far as triangle 1.
TEST(StartMediumTest, DegenerateTriangleRaisesTheErrorOnlyWhenARayReachesIt) {
    struct Case {
        const char* name;
        float headX, headY;
        int medium;
        bool error;
    } cases[] = {
        {"head in the first triangle", 150, 150, kPrism, false},
        {"head outside both", 700, 500, -1, true},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.Triangle(100, 100, 300, 100, 100, 300, 1.5f);
        scene.Triangle(400.2f, 300.2f, 400.7f, 300.9f, 500, 400, 1.5f);
        scene.Ray(c.headX - 10, c.headY, c.headX, c.headY);
        scene.Ray(c.headX - 10, c.headY + 1, c.headX, c.headY + 1);
        BuildSegments(scene.state(), scene.tables().boundaries, scene.lineAngleError());
        ASSERT_FALSE(scene.lineAngleError().Take()) << c.name << ": the float vertices are apart";
        BuildRays(scene.state(), scene.tables().beams, scene.lineAngleError());
        EXPECT_EQ(scene.tables().beams.item[0].medium, c.medium) << c.name;
        EXPECT_EQ(scene.lineAngleError().Take(), c.error) << c.name;
    }
}

}  // namespace
}  // namespace quarnex
