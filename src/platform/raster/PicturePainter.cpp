// Procedural pictures with Cairo. A picture is painted in a unit square, layer over layer
// (ground, water, stones, grass, leaves, flowers, dusk light), then pulled towards its haze colour
// and blurred, so that it stays soft behind the board. The dice are the picture's own, seeded by
// its recipe, so a picture never draws on the game's random source.
#include "platform/raster/PicturePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Raster {

namespace {

// Paints sheets of small scenes and single tiles into Bitmaps. Picture makes one scene: it scales
// a surface to a unit square, runs the layers from Ground to Dusk over a shared Scene, then lets
// Finish and Blur work on the raw pixels. PaintSheet runs one such task per picture and copies the
// results into a grid, while PaintTile draws one pattern directly. The layers take their random
// numbers in turn from one Dice, so adding, dropping or moving a draw changes what is painted
// after it.
constexpr double TAU = 6.283185307179586;

// A small deterministic generator (splitmix64): the same seed paints the same picture on every
// machine.
class Dice {
  public:
    // Multiplying and shifting the seed gives neighbouring seeds distant starting states, and seed
    // 0 a state other than zero. The arithmetic is unsigned, so wrapping round is well defined.
    explicit Dice(std::uint64_t seed)
        : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    double Unit() {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Keeps the top 53 bits, as many as a double holds exactly, and divides them by 2 to the
        // 53rd: the result is at least 0 and below 1.
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
    double Range(double from, double to) { return from + (to - from) * Unit(); }
    std::size_t Index(std::size_t count) {
        // Unit stays below 1, so the product is below count; the min guards the last index as
        // well. With a count of 8, a draw of 0.99 gives 7.
        return std::min(count - 1, static_cast<std::size_t>(Unit() * static_cast<double>(count)));
    }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        // The list must not be empty. CheckSheet sees to that for the palette lists the scenes
        // cannot do without, and Flowers tests its own.
        return list[Index(list.size())];
    }

  private:
    std::uint64_t state;
};

struct Pt {
    double x = 0.0;
    double y = 0.0;
};
Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
Pt operator*(Pt a, double s) {
    return {a.x * s, a.y * s};
}

// Gives a at t = 0 and b at t = 1. t is not clamped, so callers keep it between the two.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    const auto f = static_cast<float>(t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}
Rgb Lighter(const Rgb& c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(const Rgb& c, double t) {
    return Mix(c, {0, 0, 0}, t);
}
// One draw decides both the direction and the strength: with amount 0.1 the colour moves up to a
// tenth of the way to white or to black.
Rgb Vary(const Rgb& c, Dice& dice, double amount) {
    const double t = dice.Range(-amount, amount);
    return t >= 0 ? Lighter(c, t) : Darker(c, -t);
}

void Colour(cairo_t* cr, const Rgb& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
void Stop(cairo_pattern_t* pattern, double offset, const Rgb& c, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

// A soft round spot: the colour at the centre fading to nothing at the radius.
void Spot(cairo_t* cr, Pt centre, double radius, const Rgb& c, double alpha) {
    // Both circles share the centre, so the colour fades evenly all round and has reached zero
    // alpha where the filled disc ends; no rim shows.
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(centre.x, centre.y, 0.0, centre.x, centre.y, radius);
    Stop(glow, 0.0, c, alpha);
    Stop(glow, 1.0, c, 0.0);
    cairo_set_source(cr, glow);
    // Needs an empty current path, since cairo_arc joins itself to an existing point with a line.
    // The fill below leaves the path empty again.
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, TAU);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Points round a centre, each at a slightly different distance: the outline of a pebble or pond.
std::vector<Pt> BlobPoints(Pt centre, double radius, double jitter, int count, Dice& dice,
                           double squash = 1.0) {
    std::vector<Pt> points;
    const double turn = dice.Range(0.0, TAU);
    for (int i = 0; i < count; ++i) {
        // Each angle strays by at most a fifth of a step, so the points keep their order and the
        // outline does not fold over. With 10 points the step is 36 degrees and neighbours stay at
        // least 21.6 degrees apart.
        const double a = turn + TAU * (i + dice.Range(-0.2, 0.2)) / count;
        const double r = radius * (1.0 + dice.Range(-jitter, jitter));
        // squash flattens the shape vertically; at 1 it stays round.
        points.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * squash});
    }
    return points;
}

// A smooth closed curve through the points (Catmull-Rom as Bézier segments).
void SmoothClosedPath(cairo_t* cr, const std::vector<Pt>& points, Pt shift = {}) {
    const std::size_t n = points.size();
    const auto at = [&](std::size_t i) { return points[i % n] + shift; };
    cairo_new_path(cr);
    cairo_move_to(cr, at(0).x, at(0).y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from dropping below zero at i =
        // 0; the remainder in at() wraps it to the last point.
        const Pt before = at(i + n - 1), p = at(i), next = at(i + 1), after = at(i + 2);
        // The curve's direction at a point is half the step between its two neighbours, and a
        // Bézier handle is a third of that, hence one sixth.
        const Pt c1 = p + (next - before) * (1.0 / 6.0);
        const Pt c2 = next - (after - p) * (1.0 / 6.0);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, next.x, next.y);
    }
    cairo_close_path(cr);
}

// Counts the edges that a level ray from q to the right crosses; an odd number means inside. In a
// unit square the point (0.5, 0.5) crosses only the right side, so it is inside. The edges are
// taken as straight, so near a pond's rim the answer can differ slightly from the smooth curve
// that is drawn.
bool Inside(const std::vector<Pt>& polygon, Pt q) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Pt a = polygon[i], b = polygon[j];
        // The first half is false for level edges, so the division does not meet a zero height.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// A quadratic curve as Cairo's cubic one.
void QuadTo(cairo_t* cr, Pt from, Pt control, Pt to) {
    // Handles two thirds of the way from each end to the control point give exactly the same
    // curve.
    const Pt c1 = from + (control - from) * (2.0 / 3.0);
    const Pt c2 = to + (control - to) * (2.0 / 3.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
}

// What the layers of one picture share. The context is borrowed, and the palette and recipe are
// references into the sheet, which has to outlive the scene. The pond stays empty unless Water
// fills it; Grass and Flowers read it to keep off the water.
struct Scene {
    cairo_t* cr;
    const PicturePalette& palette;
    const PictureRecipe& recipe;
    Dice dice;
    double pixel;  // one pixel in picture units
    std::vector<Pt> pond;
};

void Ground(Scene& s) {
    cairo_t* cr = s.cr;
    const PicturePalette& p = s.palette;
    // Grassy scenes have greener soil between the tufts.
    const Rgb lawn = Darker(p.grass.front(), 0.15);
    // At full grass the soil is mixed 45 percent towards the lawn colour.
    const double green = s.recipe.grass * 0.45;
    // The soil's broad patches have no detail to lose: they are painted at a sixteenth of the
    // size and laid over the picture smoothly scaled up, which costs far less than painting
    // their gradients at full size.
    constexpr int SMALL = 40;
    cairo_surface_t* patches = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SMALL, SMALL);
    cairo_t* small = cairo_create(patches);
    // Gives the small surface the same unit square as the picture, so Spot takes the same
    // coordinates on both.
    cairo_scale(small, SMALL, SMALL);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 1, 1);
    Stop(gradient, 0.0, Mix(p.ground[0], lawn, green), 1.0);
    Stop(gradient, 1.0, Mix(p.ground[1], lawn, green), 1.0);
    cairo_set_source(small, gradient);
    cairo_paint(small);
    cairo_pattern_destroy(gradient);
    for (int i = 0; i < 16; ++i) {
        // Centres may lie a tenth outside the square, so that patches also reach in over the
        // edges.
        const Pt centre{s.dice.Range(-0.1, 1.1), s.dice.Range(-0.1, 1.1)};
        const Rgb c = Vary(Mix(s.dice.Pick(p.ground), lawn, green), s.dice, 0.08);
        Spot(small, centre, s.dice.Range(0.1, 0.3), c, 0.4);
    }
    cairo_destroy(small);
    cairo_save(cr);
    // One unit is now one pixel of the small surface, so its 40 pixels span the whole square.
    cairo_scale(cr, 1.0 / SMALL, 1.0 / SMALL);
    cairo_set_source_surface(cr, patches, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Repeats the border colours outwards; otherwise the smooth filter would blend the outermost
    // pixels with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(patches);
    // Fine grit, darker and lighter than the soil: one path each, filled once.
    for (const bool dark : {true, false}) {
        cairo_new_path(cr);
        for (int i = 0; i < 250; ++i) {
            const Pt centre{s.dice.Range(0, 1), s.dice.Range(0, 1)};
            // Keeps the dots apart: without it each arc would be joined to the one before by a
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, centre.x, centre.y, s.dice.Range(0.7, 1.6) * s.pixel, 0, TAU);
        }
        const Rgb& c = p.ground[dark ? 1 : 0];
        Colour(cr, dark ? Darker(c, 0.25) : Lighter(c, 0.2), 0.18);
        cairo_fill(cr);
    }
}

void Water(Scene& s) {
    if (s.recipe.water <= 0.0f) {
        return;
    }
    cairo_t* cr = s.cr;
    const PicturePalette& p = s.palette;
    const Pt centre{s.dice.Range(0.3, 0.7), s.dice.Range(0.3, 0.7)};
    // Grows from 0.14 for the least water to 0.44 at full water.
    const double radius = 0.14 + 0.3 * s.recipe.water;
    s.pond = BlobPoints(centre, radius, 0.22, 10, s.dice, s.dice.Range(0.7, 1.0));
    // A dark, wet bank, widest outside.
    const Rgb bank = Darker(p.ground[1], 0.35);
    // The strokes lie over one another: close to the shore all three add up to about 0.41 alpha,
    // further out only the widest remains, so the bank fades into the soil. Their inner halves
    // vanish under the water painted next.
    for (const double width : {0.07, 0.04, 0.02}) {
        SmoothClosedPath(cr, s.pond);
        cairo_set_line_width(cr, width);
        Colour(cr, bank, 0.16);
        cairo_stroke(cr);
    }
    SmoothClosedPath(cr, s.pond);
    cairo_pattern_t* depth =
        cairo_pattern_create_radial(centre.x, centre.y, 0.0, centre.x, centre.y, radius * 1.15);
    Stop(depth, 0.0, p.water[1], 1.0);
    Stop(depth, 1.0, p.water[0], 1.0);
    cairo_set_source(cr, depth);
    // Keeps the path, which becomes the clip below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(depth);

    cairo_save(cr);
    // Holds the highlights, rings and pads inside the shore, even where their random centres fall
    // near or beyond it.
    cairo_clip(cr);
    const Rgb white{1, 1, 1};
    for (int i = 0; i < 3; ++i) {
        const Pt at = centre + Pt{s.dice.Range(-0.5, 0.5), s.dice.Range(-0.5, 0.5)} * radius;
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // Flattens the round spot into a wide, low ellipse, like light lying on the water.
        cairo_scale(cr, 1.0, 0.35);
        Spot(cr, {0, 0}, s.dice.Range(0.06, 0.12), white, 0.14);
        cairo_restore(cr);
    }
    cairo_set_line_width(cr, 1.5 * s.pixel);
    for (int i = 0; i < 4; ++i) {
        const Pt at = centre + Pt{s.dice.Range(-0.6, 0.6), s.dice.Range(-0.6, 0.6)} * radius;
        const double r = s.dice.Range(0.02, 0.06);
        for (const double ring : {1.0, 1.7}) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, at.x, at.y);
            cairo_scale(cr, 1.0, 0.7);
            cairo_arc(cr, 0, 0, r * ring, 0, TAU);
            // The transform is undone before the stroke, so the ring is squashed but its line
            // keeps an even width.
            cairo_restore(cr);
            Colour(cr, white, 0.12 / ring);
            cairo_stroke(cr);
        }
    }
    if (s.recipe.pads > 0.0f) {
        const int pads = static_cast<int>(std::lround(s.recipe.pads * 9.0f));
        for (int i = 0; i < pads; ++i) {
            const double a = s.dice.Range(0, TAU);
            const Pt at =
                centre + Pt{std::cos(a), std::sin(a)} * (radius * s.dice.Range(0.2, 0.75));
            const double r = s.dice.Range(0.018, 0.036);
            const double notch = s.dice.Range(0, TAU);
            const Rgb pad = Vary(Darker(s.dice.Pick(p.grass), 0.1), s.dice, 0.08);
            cairo_new_path(cr);
            cairo_move_to(cr, at.x, at.y);
            // The path starts at the centre and the arc leaves out 0.35 radians on either side of
            // notch, so closing it cuts a wedge of 0.7 radians out of the pad.
            cairo_arc(cr, at.x, at.y, r, notch + 0.35, notch + TAU - 0.35);
            cairo_close_path(cr);
            Colour(cr, pad, 0.9);
            cairo_fill(cr);
            Spot(cr, at, r * 0.8, Lighter(pad, 0.2), 0.4);
        }
    }
    // Lifts the clip; otherwise the later layers would show only inside the pond.
    cairo_restore(cr);
}

void Stones(Scene& s) {
    cairo_t* cr = s.cr;
    // A share of 0.5 gives 20 stones and 1 gives 40, while 0 simply skips the loop. The pond is
    // not looked at, so stones can lie in the water.
    const int count = static_cast<int>(std::lround(s.recipe.stones * 40.0f));
    for (int i = 0; i < count; ++i) {
        const Pt centre{s.dice.Range(0, 1), s.dice.Range(0, 1)};
        // More stones also means larger ones: the factor goes from 0.7 up to 1.3.
        const double r = s.dice.Range(0.012, 0.042) * (0.7 + 0.6 * s.recipe.stones);
        const std::vector<Pt> outline =
            BlobPoints(centre, r, 0.18, 8, s.dice, s.dice.Range(0.7, 1.0));
        // Lit from the top left: the shadow falls to the bottom right.
        SmoothClosedPath(cr, outline, {r * 0.25, r * 0.35});
        cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
        cairo_fill(cr);
        const Rgb c = Vary(s.dice.Pick(s.palette.stones), s.dice, 0.1);
        // The light centre sits up and to the left of the stone's own. The outline's points reach
        // at most 1.18 r, so they stay within the outer circle of 1.3 r.
        cairo_pattern_t* shade = cairo_pattern_create_radial(
            centre.x - 0.35 * r, centre.y - 0.4 * r, 0.0, centre.x, centre.y, r * 1.3);
        Stop(shade, 0.0, Lighter(c, 0.25), 1.0);
        Stop(shade, 1.0, Darker(c, 0.2), 1.0);
        SmoothClosedPath(cr, outline);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
    }
}

void Grass(Scene& s) {
    if (s.recipe.grass <= 0.0f) {
        return;
    }
    cairo_t* cr = s.cr;
    // Even a trace of grass gives at least 4 tufts; a share of 0.5 gives 134.
    const int tufts = 4 + static_cast<int>(std::lround(s.recipe.grass * 260.0f));
    for (int i = 0; i < tufts; ++i) {
        const Pt base{s.dice.Range(-0.03, 1.03), s.dice.Range(-0.03, 1.03)};
        // Only the foot of the tuft is tested, so blades at the shore may hang over the water.
        if (!s.pond.empty() && Inside(s.pond, base)) {
            continue;
        }
        // From 5 to 12 blades.
        const int blades = 5 + static_cast<int>(s.dice.Index(8));
        const double size = s.dice.Range(0.6, 1.3);
        const Rgb tuft = Lighter(s.dice.Pick(s.palette.grass), s.dice.Range(0.0, 0.3));
        // The tuft's blades as one path, filled once.
        cairo_new_path(cr);
        for (int b = 0; b < blades; ++b) {
            const double a = s.dice.Range(0, TAU);
            const double length = s.dice.Range(0.012, 0.036) * size;
            const double width = s.dice.Range(1.2, 2.2) * s.pixel;
            const double bend = s.dice.Range(-0.35, 0.35) * length;
            // Two unit vectors at right angles: along the blade and across it.
            const Pt dir{std::cos(a), std::sin(a)}, side{-std::sin(a), std::cos(a)};
            const Pt tip = base + dir * length + side * (bend * 0.5);
            // The control point is pushed sideways by the full bend but the tip by only half of
            // it, which curves the blade.
            const Pt control = base + dir * (length * 0.55) + side * bend;
            const Pt left = base - side * (width * 0.5), right = base + side * (width * 0.5);
            cairo_move_to(cr, left.x, left.y);
            // Up one side to the tip and back down the other. The control points lie closer
            // together than the feet, 0.6 of the width against the whole, so the blade narrows
            // towards its tip.
            QuadTo(cr, left, control - side * (width * 0.3), tip);
            QuadTo(cr, tip, control + side * (width * 0.3), right);
            cairo_close_path(cr);
        }
        Colour(cr, tuft, 0.85);
        cairo_fill(cr);
    }
}

void Leaves(Scene& s) {
    cairo_t* cr = s.cr;
    // Up to 120 leaves. Unlike grass and flowers they are not kept off the pond, so some may float
    // on it.
    const int count = static_cast<int>(std::lround(s.recipe.leaves * 120.0f));
    for (int i = 0; i < count; ++i) {
        const Pt centre{s.dice.Range(-0.02, 1.02), s.dice.Range(-0.02, 1.02)};
        const double a = s.dice.Range(0, TAU);
        const double length = s.dice.Range(0.025, 0.06);
        const double half = length * s.dice.Range(0.2, 0.3);
        const Pt dir{std::cos(a), std::sin(a)}, side{-std::sin(a), std::cos(a)};
        const Pt tip = centre + dir * (length * 0.5), stalk = centre - dir * (length * 0.5);
        const Rgb c = Vary(s.dice.Pick(s.palette.leaves), s.dice, 0.1);
        // Used twice, first shifted for the shadow and then in place for the leaf, so both have
        // the same shape.
        const auto outline = [&](Pt shift) {
            cairo_new_path(cr);
            cairo_move_to(cr, stalk.x + shift.x, stalk.y + shift.y);
            // A quadratic curve reaches only half as far as its control point, so twice the half
            // width here makes the leaf bulge by exactly half on each side.
            QuadTo(cr, stalk + shift, centre + side * (half * 2.0) + shift, tip + shift);
            QuadTo(cr, tip + shift, centre - side * (half * 2.0) + shift, stalk + shift);
            cairo_close_path(cr);
        };
        outline({0.004, 0.006});
        cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
        cairo_fill(cr);
        outline({});
        Colour(cr, c, 0.95);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.0 * s.pixel);
        Colour(cr, Darker(c, 0.3), 0.4);
        // The vein begins a little beyond the leaf's lower end, so that a short stem sticks out.
        const Pt stem = stalk - dir * (length * 0.18);
        cairo_move_to(cr, stem.x, stem.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_stroke(cr);
    }
}

// Small blossoms seen from above: five round petals about a bright heart.
void Flowers(Scene& s) {
    // CheckSheet lets a palette without flower colours through, so the empty list is caught here
    // before Pick would index it.
    if (s.recipe.flowers <= 0.0f || s.palette.flowers.empty()) {
        return;
    }
    cairo_t* cr = s.cr;
    const int count = static_cast<int>(std::lround(s.recipe.flowers * 90.0f));
    for (int i = 0; i < count; ++i) {
        const Pt centre{s.dice.Range(0, 1), s.dice.Range(0, 1)};
        // The draws made for a skipped flower stop at its centre, so the pond's shape also affects
        // the flowers that come after it.
        if (!s.pond.empty() && Inside(s.pond, centre)) {
            continue;
        }
        const double r = s.dice.Range(0.0045, 0.009);
        const double turn = s.dice.Range(0, TAU);
        const Rgb petal = Vary(s.dice.Pick(s.palette.flowers), s.dice, 0.08);
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k) {
            const double a = turn + TAU * k / 5.0;
            cairo_new_sub_path(cr);
            // Petal centres lie about 1.18 r apart and each petal is 1.5 r wide, so neighbours
            // overlap. They form one path with a single fill, which keeps the overlaps from
            // showing as darker patches.
            cairo_arc(cr, centre.x + std::cos(a) * r, centre.y + std::sin(a) * r, r * 0.75, 0, TAU);
        }
        Colour(cr, petal, 0.9);
        cairo_fill(cr);
        Colour(cr, {1.0f, 0.86f, 0.35f}, 0.95);
        // Drawn last, so that it covers the place where the petals meet.
        cairo_arc(cr, centre.x, centre.y, r * 0.5, 0, TAU);
        cairo_fill(cr);
    }
}

void Dusk(Scene& s) {
    if (s.recipe.dusk <= 0.0f) {
        return;
    }
    cairo_t* cr = s.cr;
    const Rgb white{1, 1, 1};
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, 1);
    // Multiplying by white changes nothing, so the tint starts at white and moves towards the dusk
    // colour: at full dusk 85 percent of the way at the top and 55 percent at the bottom, leaving
    // the ground a little brighter.
    Stop(light, 0.0, Mix(white, s.palette.dusk, s.recipe.dusk * 0.85), 1.0);
    Stop(light, 1.0, Mix(white, s.palette.dusk, s.recipe.dusk * 0.55), 1.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // A few warm glows, like fireflies over the ground.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Up to 16 glows, whose strength follows the dusk as well. They are added to the darkened
    // picture, so they can only brighten it.
    const int glows = static_cast<int>(std::lround(s.recipe.dusk * 16.0f));
    for (int i = 0; i < glows; ++i) {
        Spot(cr, {s.dice.Range(0, 1), s.dice.Range(0, 1)}, s.dice.Range(0.008, 0.022),
             s.palette.glow, 0.5 * s.recipe.dusk);
    }
    // Back to Cairo's usual operator, so that drawing after this layer is not added up by mistake.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

cairo_surface_t* NewSurface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo does not return null on failure but a surface in an error state, which still has to be
    // destroyed. On success the caller owns the surface.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("Cannot make an image of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    return surface;
}

Bitmap FromSurface(cairo_surface_t* surface) {
    // Drawing still pending must reach the pixel bytes before they are read.
    cairo_surface_flush(surface);
    Bitmap bitmap;
    bitmap.width = cairo_image_surface_get_width(surface);
    bitmap.height = cairo_image_surface_get_height(surface);
    bitmap.stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Copies whole rows of stride bytes, including padding at their ends, so the bitmap does not
    // depend on the surface. The caller still has to destroy the surface.
    bitmap.pixels.assign(data, data + static_cast<std::size_t>(bitmap.stride) * bitmap.height);
    return bitmap;
}

// The last touch, per pixel: the edges a little darker, so the eye rests on the middle where
// the board is, then every colour pulled towards the haze colour, c = haze + (c - haze) *
// contrast. The pictures are opaque, so premultiplied and plain colour are the same.
void Finish(cairo_surface_t* surface, const Rgb& haze, float contrast) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Bytes B, G, R, A of the native-endian ARGB word on a little-endian machine.
    const float target[3] = {haze.b * 255.0f, haze.g * 255.0f, haze.r * 255.0f};
    // The edges darken towards a half-black haze colour rather than plain black, which keeps them
    // in the picture's mood.
    const Rgb edge = Darker(haze, 0.5);
    const float shade[3] = {edge.b * 255.0f, edge.g * 255.0f, edge.r * 255.0f};
    for (int y = 0; y < height; ++y) {
        unsigned char* px = data + static_cast<std::ptrdiff_t>(y) * stride;
        // Measured at the pixel's centre and from the picture's middle, so it runs from just above
        // -0.5 to just below 0.5.
        const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
        for (int x = 0; x < width; ++x, px += 4) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
            // From nothing at 0.3 of the side from the middle to 0.3 of the edge colour at 0.8.
            const float r = std::sqrt(dx * dx + dy * dy);
            // The corners of the square lie about 0.71 from the middle, so the strongest darkening
            // in the picture is about 0.24.
            const float dark = 0.3f * std::clamp((r - 0.3f) / 0.5f, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                const float v =
                    static_cast<float>(px[c]) + (shade[c] - static_cast<float>(px[c])) * dark;
                // With a contrast of 1 the value stays as it is and with 0 it becomes the haze:
                // 200 over a haze of 120 at 0.5 gives 160.
                const float pulled = target[c] + (v - target[c]) * contrast;
                // Adding a half before the cast rounds to the nearest value, and the clamp catches
                // results pushed out of range.
                px[c] = static_cast<unsigned char>(std::clamp(pulled + 0.5f, 0.0f, 255.0f));
            }
            px[3] = 255;
        }
    }
    // Tells Cairo that the bytes were changed behind its back, so it does not go on with stale
    // contents.
    cairo_surface_mark_dirty(surface);
}

// Two passes of a box blur each way, clamped at the picture's edges: close to a Gaussian. The
// four bytes of a pixel are summed side by side; the vertical pass keeps a running sum per
// column and walks the rows, so it reads memory in order.
void Blur(cairo_surface_t* surface, int radius) {
    // A softness of 0 leaves the picture sharp.
    if (radius <= 0) {
        return;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int window = 2 * radius + 1;
    // Dividing by the window as a multiplication: (sum * scale) >> 16.
    const int scale = (65536 + window / 2) / window;
    // For radius 2 the window is 5 and the scale 13107: a sum of 1000 gives 13107000, plus 32768,
    // shifted down to 200. The sum is at most 255 times the window, so the product stays near 255
    // * 65536 and fits an int.
    const auto mean = [scale](int sum) {
        return static_cast<unsigned char>((sum * scale + 32768) >> 16);
    };
    const auto row = [&](int y) {
        return data + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * stride;
    };
    // One row with radius extra pixels on each side, so the sliding window needs no edge tests.
    std::vector<unsigned char> line(static_cast<std::size_t>(width + 2 * radius) * 4);
    std::vector<unsigned char> copy(static_cast<std::size_t>(stride) * height);
    std::vector<int> sums(static_cast<std::size_t>(width) * 4);
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (int y = 0; y < height; ++y) {
            unsigned char* px = row(y);
            // Fills the extra pixels with copies of the row's first and last pixel. Working from
            // this copy also lets the results be written straight back into the row.
            for (int k = -radius; k < width + radius; ++k) {
                std::copy_n(px + std::clamp(k, 0, width - 1) * 4, 4,
                            &line[static_cast<std::size_t>(k + radius) * 4]);
            }
            int sum[4] = {0, 0, 0, 0};
            // The window of pixel 0: the first entries of line stand for the pixels from -radius
            // to +radius.
            for (int k = 0; k < window; ++k) {
                for (int c = 0; c < 4; ++c) {
                    sum[c] += line[static_cast<std::size_t>(k) * 4 + c];
                }
            }
            // The window slides along by adding the pixel that enters and taking off the one that
            // leaves, so the cost does not grow with the radius.
            for (int x = 0; x < width; ++x) {
                const unsigned char* out = &line[static_cast<std::size_t>(x) * 4];
                const unsigned char* in = &line[static_cast<std::size_t>(x + window) * 4];
                for (int c = 0; c < 4; ++c) {
                    px[x * 4 + c] = mean(sum[c]);
                    if (x + 1 < width) {
                        sum[c] += in[c] - out[c];
                    }
                }
            }
        }
        // The vertical pass overwrites rows that it still has to subtract later, so it reads from
        // a copy taken after the horizontal pass.
        std::copy_n(data, copy.size(), copy.begin());
        const auto source = [&](int y) {
            return copy.data() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * stride;
        };
        std::fill(sums.begin(), sums.end(), 0);
        // The window of row 0, with the rows above the picture replaced by row 0: for radius 2 the
        // rows are 0, 0, 0, 1, 2.
        for (int k = -radius; k <= radius; ++k) {
            const unsigned char* src = source(k);
            for (int i = 0; i < width * 4; ++i) {
                sums[static_cast<std::size_t>(i)] += src[i];
            }
        }
        for (int y = 0; y < height; ++y) {
            unsigned char* px = data + static_cast<std::ptrdiff_t>(y) * stride;
            // The row that enters the window when moving on to y + 1; the one below it is the row
            // that leaves.
            const unsigned char* in = source(y + radius + 1);
            const unsigned char* out = source(y - radius);
            for (int i = 0; i < width * 4; ++i) {
                int& sum = sums[static_cast<std::size_t>(i)];
                // The mean is taken first, because the sum still stands for the window of this
                // row; the next line moves it on.
                px[i] = mean(sum);
                sum += in[i] - out[i];
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

// The layers index ground[1] and water[1], take the front of grass and pick from the other lists
// without testing them, so the palette is checked before painting starts. Flower colours may be
// missing, since Flowers copes with that.
void CheckSheet(const SheetRecipe& sheet) {
    if (sheet.palette.ground.size() < 2 || sheet.palette.water.size() < 2 ||
        sheet.palette.grass.empty() || sheet.palette.leaves.empty() ||
        sheet.palette.stones.empty()) {
        throw std::invalid_argument("The palette of sheet \"" + sheet.name + "\" lacks colours");
    }
}

// Both checks come before the surface is made, so a bad sheet or index leaves nothing to clean up.
// The caller has to destroy the surface that is returned.
cairo_surface_t* Picture(const SheetRecipe& sheet, std::size_t index) {
    CheckSheet(sheet);
    if (index >= sheet.pictures.size()) {
        throw std::out_of_range("Sheet \"" + sheet.name + "\" has no picture " +
                                std::to_string(index));
    }
    const int size = sheet.pictureSizePixels;
    cairo_surface_t* surface = NewSurface(size, size);
    cairo_t* cr = cairo_create(surface);
    // Coarser than Cairo's default of 0.1 pixel: curves are split into fewer lines, which costs
    // less work.
    cairo_set_tolerance(cr, 0.4);
    // From here on the layers draw in a unit square, whatever the picture's size.
    cairo_scale(cr, size, size);
    Scene scene{
        cr, sheet.palette, sheet.pictures[index], Dice(sheet.pictures[index].seed), 1.0 / size, {}};
    // The order matters: Ground covers the whole surface, Water sets the pond that Grass and
    // Flowers look at, and Dusk tints all that lies below it.
    Ground(scene);
    Water(scene);
    Stones(scene);
    Grass(scene);
    Leaves(scene);
    Flowers(scene);
    Dusk(scene);
    // Drawing is over before Finish and Blur change the bytes directly.
    cairo_destroy(cr);
    Finish(surface, sheet.palette.haze, sheet.contrast);
    Blur(surface, sheet.softnessPixels);
    return surface;
}

}  // namespace

Bitmap PaintPicture(const SheetRecipe& sheet, std::size_t index) {
    cairo_surface_t* surface = Picture(sheet, index);
    Bitmap bitmap = FromSurface(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

Bitmap PaintSheet(const SheetRecipe& sheet) {
    const int size = sheet.pictureSizePixels;
    // Each picture has its own surface and dice, so they are painted side by side.
    std::vector<std::future<cairo_surface_t*>> pictures;
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        // The task holds a reference to the sheet. A future made by std::async waits for its task
        // when it is destroyed, so the tasks end before this function returns.
        pictures.push_back(
            std::async(std::launch::async, [&sheet, i] { return Picture(sheet, i); }));
    }
    cairo_surface_t* target = NewSurface(size * sheet.columns, size * sheet.rows);
    cairo_t* cr = cairo_create(target);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Waits for this picture. The results are taken in index order, so a picture's place does
        // not depend on which task ends first.
        cairo_surface_t* picture = pictures[i].get();
        // The grid fills row by row: with 3 columns, picture 5 lands in column 2 of row 1.
        const int column = static_cast<int>(i) % sheet.columns;
        const int row = static_cast<int>(i) / sheet.columns;
        cairo_set_source_surface(cr, picture, column * size, row * size);
        // Replaces the pixels instead of blending with the empty target; the rectangle limits this
        // to the picture's own cell.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, column * size, row * size, size, size);
        cairo_fill(cr);
        cairo_surface_destroy(picture);
    }
    cairo_destroy(cr);
    Bitmap bitmap = FromSurface(target);
    cairo_surface_destroy(target);
    return bitmap;
}

namespace {

// Soft patches and fine dots of the darker and lighter colour.
void Mottle(cairo_t* cr, Dice& dice, const Rgb& dark, const Rgb& light, double strength,
            double pixel, int patches, int dots) {
    // Each patch takes one of the two colours with equal chance; the dots below lean to the dark
    // one, six in ten. A count of 0 leaves that part out.
    for (int i = 0; i < patches; ++i) {
        Spot(cr, {dice.Range(0, 1), dice.Range(0, 1)}, dice.Range(0.1, 0.3),
             dice.Unit() < 0.5 ? dark : light, 0.3 * strength);
    }
    for (int i = 0; i < dots; ++i) {
        Colour(cr, dice.Unit() < 0.6 ? dark : light, 0.5 * strength);
        cairo_arc(cr, dice.Range(0, 1), dice.Range(0, 1), dice.Range(0.6, 1.8) * pixel, 0, TAU);
        cairo_fill(cr);
    }
}

// Wavy lines across, as the grain of wood.
void GrainLines(cairo_t* cr, Dice& dice, const Rgb& dark, double strength, double pixel, double top,
                double bottom, int count) {
    for (int i = 0; i < count; ++i) {
        const double y0 = dice.Range(top, bottom);
        // The frequency is in radians across the tile's width, so a line makes roughly one wave,
        // from 0.8 to 1.4.
        const double frequency = dice.Range(5, 9), phase = dice.Range(0, TAU);
        const double amplitude = dice.Range(0.004, 0.012);
        cairo_new_path(cr);
        // Runs past both sides of the tile, so the ends of the lines stay out of sight.
        for (double x = -0.05; x <= 1.05; x += 0.025) {
            const double y = y0 + amplitude * std::sin(x * frequency + phase);
            // Only the first x, -0.05, lies below -0.04 and starts the path; the next, -0.025,
            // already draws a line.
            x < -0.04 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, dice.Range(0.8, 2.2) * pixel);
        Colour(cr, dark, 0.35 * strength);
        cairo_stroke(cr);
    }
}

}  // namespace

Bitmap PaintTile(const TileRecipe& tile) {
    if (tile.colors.size() < 3) {
        throw std::invalid_argument("Tile \"" + tile.name + "\" needs three colours");
    }
    const int size = tile.sizePixels;
    cairo_surface_t* surface = NewSurface(size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size, size);
    Dice dice(tile.seed);
    // The order of the colours counts: base, darker, lighter. Further ones are not used.
    const Rgb &base = tile.colors[0], &dark = tile.colors[1], &light = tile.colors[2];
    const double k = tile.strength, pixel = 1.0 / size;
    // Covers the whole tile first, so the half-transparent patterns lie on an opaque ground.
    Colour(cr, base);
    cairo_paint(cr);
    switch (tile.pattern) {
        case TilePattern::SPECKLE:
            Mottle(cr, dice, dark, light, k, pixel, 10, 400);
            break;
        case TilePattern::GRAIN:
            // No dots here, only faint patches, so that the lines make up the pattern.
            Mottle(cr, dice, dark, light, k * 0.6, pixel, 6, 0);
            GrainLines(cr, dice, dark, k, pixel, 0.0, 1.0, 18);
            break;
        case TilePattern::PLANKS: {
            constexpr int planks = 4;
            for (int i = 0; i < planks; ++i) {
                // Plank 1 of 4 runs from 0.25 to 0.5.
                const double top = static_cast<double>(i) / planks;
                const double bottom = static_cast<double>(i + 1) / planks;
                cairo_rectangle(cr, 0, top, 1, bottom - top);
                // Each plank leans by its own random share to the dark or light colour, at most
                // 0.35 at full strength, so that neighbours can be told apart.
                Colour(cr, Mix(base, dice.Unit() < 0.5 ? dark : light, dice.Range(0, 0.35) * k));
                cairo_fill(cr);
                // The lines keep 0.02 away from the plank's edges and swing by at most 0.012, so
                // the grain does not run over into the next plank.
                GrainLines(cr, dice, dark, k * 0.8, pixel, top + 0.02, bottom - 0.02, 4);
                cairo_set_line_width(cr, 2.0 * pixel);
                Colour(cr, dark, 0.7 * k);
                // The seam lies on the plank's upper edge. It is drawn after the fill and the
                // grain, which would otherwise cover it.
                cairo_move_to(cr, 0, top);
                cairo_line_to(cr, 1, top);
                cairo_stroke(cr);
            }
            break;
        }
        case TilePattern::COBBLE: {
            // The gaps between the stones: a darker ground laid over the base before the stones
            // are painted.
            Colour(cr, Mix(base, dark, 0.6 * k));
            cairo_paint(cr);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // One stone per cell of a 3 by 3 grid, moved by up to a tenth of a cell: the
                    // middle column lies at 0.5, give or take 0.033.
                    const Pt centre{(column + 0.5 + dice.Range(-0.1, 0.1)) / 3.0,
                                    (row + 0.5 + dice.Range(-0.1, 0.1)) / 3.0};
                    // A little less than half a cell, which is 0.167, so that the ground shows
                    // between the stones.
                    const double r = dice.Range(0.13, 0.16);
                    const std::vector<Pt> outline = BlobPoints(centre, r, 0.12, 7, dice);
                    const Rgb c = Vary(base, dice, 0.08 * k);
                    // As in Stones, the light centre is shifted to the top left, so the stones
                    // look rounded.
                    cairo_pattern_t* shade = cairo_pattern_create_radial(
                        centre.x - 0.3 * r, centre.y - 0.3 * r, 0, centre.x, centre.y, r * 1.3);
                    Stop(shade, 0.0, Mix(c, light, 0.5 * k), 1.0);
                    Stop(shade, 1.0, Mix(c, dark, 0.3 * k), 1.0);
                    SmoothClosedPath(cr, outline);
                    cairo_set_source(cr, shade);
                    cairo_fill(cr);
                    cairo_pattern_destroy(shade);
                }
            }
            break;
        }
        case TilePattern::FROST: {
            cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 1, 1);
            Stop(sheen, 0.0, Mix(base, light, 0.5 * k), 1.0);
            Stop(sheen, 1.0, base, 1.0);
            cairo_set_source(cr, sheen);
            cairo_paint(cr);
            cairo_pattern_destroy(sheen);
            for (int i = 0; i < 7; ++i) {
                Pt at{dice.Range(0, 1), dice.Range(0, 1)};
                double a = dice.Range(0, TAU);
                cairo_new_path(cr);
                cairo_move_to(cr, at.x, at.y);
                for (int step = 0; step < 5; ++step) {
                    // Each step turns by at most 0.6 radians from the last, so the line wanders
                    // like a crack instead of jumping about.
                    a += dice.Range(-0.6, 0.6);
                    at = at + Pt{std::cos(a), std::sin(a)} * dice.Range(0.05, 0.12);
                    cairo_line_to(cr, at.x, at.y);
                }
                cairo_set_line_width(cr, 1.0 * pixel);
                Colour(cr, light, 0.6 * k);
                cairo_stroke(cr);
            }
            // Small white glints, laid over the lines.
            for (int i = 0; i < 30; ++i) {
                Spot(cr, {dice.Range(0, 1), dice.Range(0, 1)}, dice.Range(1.5, 3.0) * pixel,
                     {1, 1, 1}, 0.6 * k);
            }
            break;
        }
        case TilePattern::MOSS:
            Mottle(cr, dice, dark, light, k * 0.5, pixel, 0, 300);
            // The soft dark patches lie over the dots, so the dots sink partly into them.
            for (int i = 0; i < 30; ++i) {
                Spot(cr, {dice.Range(0, 1), dice.Range(0, 1)}, dice.Range(0.04, 0.12), dark,
                     0.35 * k);
            }
            break;
    }
    cairo_destroy(cr);
    Bitmap bitmap = FromSurface(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace Engine::Raster
