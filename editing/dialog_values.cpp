#include "editing/dialog_values.h"

#include "platform/numbers.h"

namespace quarnex {
namespace {

constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;
constexpr long double kInversePi = 0.31830988618379068395L;

}  // namespace

bool IsNumber(std::string_view text) {
    return static_cast<bool>(StrToSingle(text));
}

double NumberOf(std::string_view text) {
    const Conversion<double> value = StrToFloat(text);
    return value ? *value : 0;
}

std::string UserXText(float x, const UserFrame& frame) {
    return FloatToStr((static_cast<double>(x) - frame.originX) * frame.scale);
}

std::string UserYText(float y, const UserFrame& frame) {
    return FloatToStr((frame.originY - static_cast<double>(y)) * frame.scale);
}

float PixelX(double userX, const UserFrame& frame) {
    if (frame.scale == 0) return static_cast<float>(frame.originX);
    return static_cast<float>(userX / frame.scale + frame.originX);
}

float PixelY(double userY, const UserFrame& frame) {
    if (frame.scale == 0) return static_cast<float>(frame.originY);
    return static_cast<float>(frame.originY - userY / frame.scale);
}

std::string DegreesText(float radians) {
    return FloatToStr(static_cast<double>(radians * 180.0L * kInversePi));
}

float RadiansOf(double degrees) {
    return static_cast<float>(degrees * kPiExtended * (1.0L / 180));
}

}  // namespace quarnex
