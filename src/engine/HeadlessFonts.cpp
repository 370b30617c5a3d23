/*
 * Measures text by fixed fractions of the font size, so layout needs no font files, and chooses
 * between these figures and the device's fonts.
 */
#include "engine/HeadlessFonts.h"

#include "engine/Devices.h"

float HeadlessFontMetrics::Advance(Typeface typeface, float size, char32_t character) const {
    // In ems: narrow strokes, wide capitals, digits of one width so that counters do not jitter.
    float em = 0.52f;
    if (character == ' ') {
        em = 0.27f;
    } else if (character >= '0' && character <= '9') {
        em = 0.56f;
    } else if (character == 'i' || character == 'l' || character == 'j' || character == '!' || character == '|' ||
               character == '.' || character == ',' || character == ':' || character == ';' || character == '\'') {
        em = 0.25f;
    } else if (character == 'm' || character == 'w' || character == 'M' || character == 'W') {
        em = 0.82f;
    } else if (character >= 'A' && character <= 'Z') {
        // M and W must be matched before this range, or they would get the narrower width.
        em = 0.62f;
    } else if (character < ' ') {
        em = 0;
    }
    // The horror face is a condensed display face.
    if (typeface == Typeface::Horror) em *= 0.9f;
    // A Horror 'A' at size 20 advances 0.62 * 0.9 * 20 = 11.16 pixels.
    return em * size;
}

float HeadlessFontMetrics::LineHeight(Typeface typeface, float size) const {
    return (typeface == Typeface::Horror ? 1.1f : 1.25f) * size;
}

float HeadlessFontMetrics::Ascent(Typeface typeface, float size) const {
    // Less than the line height: Text at size 20 has 19 of 25 pixels above the baseline.
    return (typeface == Typeface::Horror ? 0.85f : 0.95f) * size;
}

const FontMetrics& CurrentFonts() {
    static const HeadlessFontMetrics headless;
    // Looked up on each call, so fonts set later replace the fallback.
    if (Devices::fonts) return *Devices::fonts;
    return headless;
}
