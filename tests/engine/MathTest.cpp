/*
 * Pins down the conventions of the math code: y up, yaw turning +z towards +x, rotation order,
 * clamping, and results for degenerate input. Rotations are mostly compared by where they send an
 * axis, since different angles or quaternions can mean the same turn.
 */
#include <gmock/gmock.h>

#include "engine/Math.h"

namespace {

// Compares by the length of the difference, so the tolerance covers all three components together.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(Length(actual - expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

struct Turn {
    Vec3 euler;
    Vec3 from;
    Vec3 to;
};

TEST(MathTest, EulerTurnsAboutZThenXThenY) {
    // In the {90, 90, 0} row, the pitch takes +y to +z and the yaw then takes +z to +x. The other
    // order would leave +y at +z.
    const Turn turns[] = {
        {{0, 90, 0}, Z_AXIS, X_AXIS},  // yaw a faces (sin a, 0, cos a)
        {{0, 30, 0}, Z_AXIS, {0.5f, 0, 0.8660254f}},
        {{90, 0, 0}, Z_AXIS, -Y_AXIS},  // a pitch of 90 looks straight down
        {{-90, 0, 0}, Z_AXIS, Y_AXIS},  // so -90 turns local +z to world up
        {{0, 0, 90}, X_AXIS, Y_AXIS},
        {{90, 90, 0}, Y_AXIS, X_AXIS},  // x first, then y
        {{0, 90, 90}, X_AXIS, Y_AXIS},  // z first, then y leaves it
        {{90, 0, 90}, X_AXIS, Z_AXIS},  // z first, then x
    };
    for (const Turn& turn : turns) ExpectNear(Euler(turn.euler) * turn.from, turn.to);
}

TEST(MathTest, EulerAnglesUndoEuler) {
    const Vec3 angles[] = {{0, 0, 0}, {10, 20, 30}, {85, 0, 0}, {300, 45, 359}, {0, 270, 180}, {89, 120, 5}};
    for (const Vec3& euler : angles) {
        const Vec3 back = EulerAngles(Euler(euler));
        // Two axes are enough to fix a rotation, so the angles themselves may differ from those
        // given.
        ExpectNear(Euler(back) * X_AXIS, Euler(euler) * X_AXIS);
        ExpectNear(Euler(back) * Z_AXIS, Euler(euler) * Z_AXIS);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0);
            EXPECT_LT(back[axis], 360);
        }
    }
    ExpectNear(EulerAngles(Euler(0, 30, 0)), {0, 30, 0}, 1e-3f);
    ExpectNear(EulerAngles(Euler(-20, 0, 0)), {340, 0, 0}, 1e-3f);
    // At a pitch of 90, yaw and roll turn about the same line and can't be told apart, so only the
    // view direction is compared.
    ExpectNear(Euler(EulerAngles(Euler(90, 40, 0))) * Z_AXIS, -Y_AXIS);  // straight down
}

TEST(MathTest, ZeroAndUnnormalisedQuaternionsAreSafe) {
    EXPECT_EQ(Normalized(QuatXYZW(0, 0, 0, 0)), Quat{});
    ExpectNear(Normalized(QuatXYZW(0, 3, 0, 3)) * Z_AXIS, X_AXIS);
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(AngleAxis(45, Vec3{}), Quat{});
}

TEST(MathTest, LookRotationFacesTheDirection) {
    // Straight up and down are included because they are parallel to the up axis and leave the
    // heading open.
    const Vec3 directions[] = {Z_AXIS, -Z_AXIS, {1, 0, 1}, {0, -1, 0.1f}, Y_AXIS, -Y_AXIS, {3, -4, 0}};
    for (const Vec3& direction : directions) {
        const Quat look = LookRotation(direction);
        ExpectNear(look * Z_AXIS, Normalized(direction));
        EXPECT_GE((look * Y_AXIS).y, -1e-5f) << "stays upright";
    }
    EXPECT_EQ(LookRotation({}), Quat{});
    ExpectNear(LookRotation(Y_AXIS) * Z_AXIS, Euler(-90, 0, 0) * Z_AXIS);
}

TEST(MathTest, InterpolationsClamp) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1), 2);
    EXPECT_EQ(Lerp(Vec3{}, Vec3{2, 0, 0}, 3), Vec3(2, 0, 0));
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2), (Color{1, 1, 1, 1}));
    ExpectNear(Slerp(Quat{}, Euler(0, 90, 0), 2) * Z_AXIS, X_AXIS);
    ExpectNear(Slerp(Quat{}, Euler(0, 90, 0), 0.5f) * Z_AXIS, Normalized(Vec3{1, 0, 1}));
    // Direction and length are blended separately: halfway between lengths 2 and 4 is 3, at 45
    // degrees.
    ExpectNear(Slerp(Vec3{0, 0, 2}, Vec3{4, 0, 0}, 0.5f), Normalized(Vec3{1, 0, 1}) * 3.0f);
    // Opposite vectors have no single path between them, so only the length is checked.
    EXPECT_NEAR(Length(Slerp(Vec3{0, 0, 1}, Vec3{0, 0, -1}, 0.5f)), 1, 1e-5f);
    EXPECT_EQ(SmoothStep(0, 10, 2), 10);
    EXPECT_EQ(SmoothStep(0, 10, 0.5f), 5);
    // The value runs up to 2 and back, so 3.5 lands at 4 - 3.5 = 0.5.
    EXPECT_NEAR(PingPong(3.5f, 2), 0.5f, 1e-6f);
}

TEST(MathTest, ComposeScalesThenTurnsThenMoves) {
    const Mat4 matrix = Compose({10, 0, 0}, Euler(0, 90, 0), {2, 1, 1});
    // The point is scaled to (2, 0, 0), turned to (0, 0, -2), then moved by 10 along x.
    ExpectNear(TransformPoint(matrix, {1, 0, 0}), {10, 0, -2});
    ExpectNear(TransformPoint(matrix, {0, 0, 1}), {11, 0, 0});
}

TEST(MathTest, RectanglesMeetOrNot) {
    EXPECT_EQ(Intersection({0, 0, 10, 10}, {5, 2, 10, 4}), (Rect{5, 2, 5, 4}));
    // Rectangles that don't meet give the zero rectangle, not one of negative size.
    EXPECT_EQ(Intersection({0, 0, 10, 10}, {20, 0, 5, 5}), Rect{});
}

}  // namespace
