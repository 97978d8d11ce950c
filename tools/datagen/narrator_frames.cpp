// The narrator's frames: one robed figure with a pointed hat, drawn anew for
// every frame of every gesture in the shared palette. Each frame is 75 by 96
// pixels; the first pixel of the file (bottom left) holds the transparent
// colour, which fills everything around the figure.

#include "kit/narrator_frames.h"
#include "platform/ui/shared_palette.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/indexed_bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 75;
constexpr int kHeight = 96;
constexpr double kPi = 3.14159265358979323846;

struct Colours {
    BYTE clear = static_cast<BYTE>(vyx::NearestSharedIndex(255, 0, 255));
    BYTE outline = static_cast<BYTE>(vyx::NearestSharedIndex(24, 28, 44));
    BYTE robe = static_cast<BYTE>(vyx::NearestSharedIndex(40, 48, 140));
    BYTE robeShade = static_cast<BYTE>(vyx::NearestSharedIndex(24, 28, 90));
    BYTE trim = static_cast<BYTE>(vyx::NearestSharedIndex(212, 168, 40));
    BYTE skin = static_cast<BYTE>(vyx::NearestSharedIndex(236, 190, 150));
    BYTE beard = static_cast<BYTE>(vyx::NearestSharedIndex(236, 236, 236));
    BYTE eye = static_cast<BYTE>(vyx::NearestSharedIndex(36, 24, 14));
    BYTE mouth = static_cast<BYTE>(vyx::NearestSharedIndex(128, 0, 0));
    BYTE boot = static_cast<BYTE>(vyx::NearestSharedIndex(82, 58, 34));
    BYTE spark = static_cast<BYTE>(vyx::NearestSharedIndex(252, 232, 150));
    BYTE sparkBlue = static_cast<BYTE>(vyx::NearestSharedIndex(166, 202, 240));
};

// An arm: the upper arm's and the forearm's direction in degrees, screen
// coordinates (0 right, 90 down, 180 left, 270 up).
struct Arm {
    double upper;
    double fore;
};

struct Pose {
    Arm left{105, 80};  // the arm on the viewer's left
    Arm right{75, 100}; // the arm on the viewer's right
    double dip = 0;     // how far head and shoulders bow, pixels
    double mouth = 0;   // 0 closed .. 1 open
    double sway = 0;    // sideways lean of the head, pixels
    double reveal = 1;  // share of the figure shown (appearing)
    double glitter = 1; // sparks while appearing or vanishing: 0 none .. 1 many
    double sparks = 0;  // 0 none .. 1 many sparks around the hands
    int frame = 0;
};

const Pose kRest;

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
Arm Mix(Arm a, Arm b, double t) {
    return {Mix(a.upper, b.upper, t), Mix(a.fore, b.fore, t)};
}
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void Disc(datagen::IndexedCanvas& c, double cx, double cy, double r, BYTE index) {
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                c.set(x, y, index);
}

void Stroke(datagen::IndexedCanvas& c, double x0, double y0, double x1, double y1, double width,
            BYTE index) {
    int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        Disc(c, Mix(x0, x1, t), Mix(y0, y1, t), width / 2, index);
    }
}

// Fills a polygon by scan lines (even-odd).
void Polygon(datagen::IndexedCanvas& c, const std::vector<std::pair<double, double>>& points,
             BYTE index) {
    for (int y = 0; y < c.height; ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto [ax, ay] = points[i];
            auto [bx, by] = points[(i + 1) % points.size()];
            if ((ay <= sy) != (by <= sy))
                xs.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x < int(std::ceil(xs[i + 1] - 0.5)); ++x)
                c.set(x, y, index);
    }
}

std::pair<double, double> Along(double x, double y, double degrees, double length) {
    double a = degrees * kPi / 180;
    return {x + std::cos(a) * length, y + std::sin(a) * length};
}

// A small hash in [0, 1) for the sparkles and the appearing dither.
double Noise(int x, int y, int salt) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

void DrawArm(datagen::IndexedCanvas& c, const Colours& k, double sx, double sy, Arm arm) {
    auto [ex, ey] = Along(sx, sy, arm.upper, 12);
    auto [hx, hy] = Along(ex, ey, arm.fore, 11);
    Stroke(c, sx, sy, ex, ey, 6, k.robe);
    Stroke(c, ex, ey, hx, hy, 5, k.robe);
    auto [cx, cy] = Along(ex, ey, arm.fore, 8);
    Stroke(c, cx, cy, Along(ex, ey, arm.fore, 9).first, Along(ex, ey, arm.fore, 9).second, 6,
           k.trim); // the sleeve's cuff
    Disc(c, hx, hy, 2.6, k.skin);
}

void DrawSparks(datagen::IndexedCanvas& c, const Colours& k, double cx, double cy, double amount,
                int frame, int salt) {
    int count = int(amount * 7);
    for (int i = 0; i < count; ++i) {
        double angle = Noise(i, frame, salt) * 2 * kPi + frame * 0.35;
        double radius = 3 + Noise(frame, i, salt + 1) * 8;
        int x = int(cx + std::cos(angle) * radius), y = int(cy + std::sin(angle) * radius);
        BYTE colour = (i % 2) ? k.spark : k.sparkBlue;
        c.set(x, y, colour);
        if (Noise(i, frame, salt + 2) > 0.5) {
            c.set(x - 1, y, colour);
            c.set(x + 1, y, colour);
            c.set(x, y - 1, colour);
            c.set(x, y + 1, colour);
        }
    }
}

datagen::IndexedCanvas DrawFigure(const Pose& pose) {
    const Colours k;
    datagen::IndexedCanvas figure(kWidth, kHeight, k.clear);
    const double cx = 37;
    const double dip = pose.dip;

    // Robe and boots.
    Disc(figure, cx - 6, 92, 3, k.boot);
    Disc(figure, cx + 6, 92, 3, k.boot);
    Polygon(figure,
            {{cx - 9, 40 + dip * 0.5}, {cx + 9, 40 + dip * 0.5}, {cx + 19, 92}, {cx - 19, 92}},
            k.robe);
    Polygon(figure, {{cx + 2, 44}, {cx + 9, 44}, {cx + 19, 92}, {cx + 6, 92}}, k.robeShade);
    Stroke(figure, cx - 18, 91, cx + 18, 91, 2, k.trim);
    Stroke(figure, cx, 46 + dip * 0.5, cx, 90, 2, k.trim);

    // Head, beard, hat; they bow with the dip and lean with the sway.
    double hx = cx + pose.sway, hy = 28 + dip;
    Disc(figure, hx, hy, 7, k.skin);
    Polygon(figure,
            {{hx - 6, hy + 2},
             {hx + 6, hy + 2},
             {hx + 1, hy + 22 - dip * 0.4},
             {hx - 1, hy + 22 - dip * 0.4}},
            k.beard);
    figure.set(int(hx - 3), int(hy - 1), k.eye);
    figure.set(int(hx + 3), int(hy - 1), k.eye);
    int mouthHeight = int(std::lround(pose.mouth * 2));
    for (int dy = 0; dy <= mouthHeight; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            figure.set(int(hx) + dx, int(hy + 3) + dy, k.mouth);
    Polygon(figure, {{hx - 12, hy - 5}, {hx + 12, hy - 5}, {hx + 10, hy - 8}, {hx - 10, hy - 8}},
            k.robe);
    Polygon(figure, {{hx - 8, hy - 7}, {hx + 8, hy - 7}, {hx + 6 + pose.sway, hy - 24}}, k.robe);
    Stroke(figure, hx - 11, hy - 6, hx + 11, hy - 6, 2, k.trim);
    Disc(figure, hx + 1, hy - 14, 1.5, k.trim); // a star on the hat

    // Arms over the robe.
    DrawArm(figure, k, cx - 8, 43 + dip * 0.6, pose.left);
    DrawArm(figure, k, cx + 8, 43 + dip * 0.6, pose.right);

    // A dark outline keeps the figure legible on any background.
    datagen::IndexedCanvas out = figure;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (figure.at(x, y) != k.clear)
                continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (figure.contains(x + dx, y + dy) && figure.at(x + dx, y + dy) != k.clear) {
                    out.at(x, y) = k.outline;
                    break;
                }
        }

    if (pose.sparks > 0) {
        auto hand = [&](double sx, Arm arm) {
            auto [ex, ey] = Along(sx, 43 + dip * 0.6, arm.upper, 12);
            return Along(ex, ey, arm.fore, 11);
        };
        auto [lx, ly] = hand(cx - 8, pose.left);
        auto [rx, ry] = hand(cx + 8, pose.right);
        DrawSparks(out, k, lx, ly, pose.sparks, pose.frame, 1);
        DrawSparks(out, k, rx, ry, pose.sparks, pose.frame, 2);
    }
    if (pose.reveal < 1) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Noise(x, y, 7) >= pose.reveal)
                    out.at(x, y) = k.clear;
        DrawSparks(out, k, cx, 50, (1 - pose.reveal) * pose.glitter, pose.frame, 3);
        DrawSparks(out, k, cx, 25, (1 - pose.reveal) * pose.glitter, pose.frame, 4);
    }
    out.at(0, kHeight - 1) = k.clear; // the transparent colour is the first pixel
    return out;
}

// Poses a moving arm gesture reaches at its end.
const Arm kPointLeft{185, 180};
const Arm kPointUpperLeft{220, 225};
const Arm kPointRight{-5, 0};
const Arm kPointUpperRight{-40, -45};
const Arm kOpenLeft{200, 225};
const Arm kOpenRight{-20, -45};
const Arm kRaisedLeft{235, 260};
const Arm kRaisedRight{-55, -80};
const Arm kSweepRight{30, -10};
const Arm kSweepLeft{150, 190};

// The pose of frame i of n of a set.
Pose PoseFor(NarratorSet set, int i, int n) {
    Pose p;
    p.frame = i;
    double t = n > 1 ? double(i) / (n - 1) : 1.0;
    double s = Smooth(t);
    double wiggle = std::sin(i * kPi / 2) * 4; // hold sets: a small movement of the hand
    switch (set) {
    case kSetWAP:
    case kSetShortWAP:
        p.reveal = Smooth(t * 1.1);
        break;
    case kSetWDI:
        // The picture shown last stays on the background when a narration
        // ends, and a late tick skips pictures: the figure and its sparks are
        // gone well before the end, and the last part of the set is empty.
        p.reveal = 1 - Smooth(t * 1.25);
        p.glitter = p.reveal > 0 ? 1 : 0;
        break;
    case kSetWTK:
        p.mouth = std::fabs(std::sin(i * kPi / 3));
        p.right.fore = 100 - 60 * std::fabs(std::sin(i * kPi / 12));
        p.sway = std::sin(i * kPi / 16);
        break;
    case kSetWIM:
        p.sway = std::sin(t * 2 * kPi) * 1.2;
        break;
    case kSetWPL:
        p.left = Mix(kRest.left, kPointLeft, s);
        p.sway = -s;
        break;
    case kSetWHL:
        p.left = {kPointLeft.upper, kPointLeft.fore + wiggle};
        p.sway = -1;
        break;
    case kSetWPR:
        p.right = Mix(kRest.right, kPointRight, s);
        p.sway = s;
        break;
    case kSetWHR:
        p.right = {kPointRight.upper, kPointRight.fore + wiggle};
        p.sway = 1;
        break;
    case kSetWUL:
        p.left = Mix(kRest.left, kPointUpperLeft, s);
        p.sway = -s;
        break;
    case kSetWHU:
        p.left = {kPointUpperLeft.upper, kPointUpperLeft.fore + wiggle};
        p.sway = -1;
        break;
    case kSetWUR:
        p.right = Mix(kRest.right, kPointUpperRight, s);
        p.sway = s;
        break;
    case kSetWHV:
        p.right = {kPointUpperRight.upper, kPointUpperRight.fore + wiggle};
        p.sway = 1;
        break;
    case kSetWAO:
        p.left = Mix(kRest.left, kOpenLeft, s);
        p.right = Mix(kRest.right, kOpenRight, s);
        p.mouth = s * 0.5;
        break;
    case kSetWHO:
        p.left = {kOpenLeft.upper, kOpenLeft.fore + wiggle};
        p.right = {kOpenRight.upper, kOpenRight.fore - wiggle};
        p.mouth = 0.5;
        break;
    case kSetWEX:
    case kSetWHX: {
        double apart = set == kSetWEX ? s : 1 - std::fabs(std::sin(i * kPi / 4)) * 0.3;
        p.left = {110, Mix(20, 150, apart)};
        p.right = {70, Mix(160, 30, apart)};
        p.mouth = std::fabs(std::sin(i * kPi / 3)) * 0.8;
        break;
    }
    case kSetWRT:
        p.right = Mix(kRest.right, kSweepRight, s);
        p.sway = s * 0.8;
        break;
    case kSetWHT:
        p.right = {kSweepRight.upper, kSweepRight.fore + wiggle};
        p.sway = 0.8;
        break;
    case kSetWLS:
        p.left = Mix(kRest.left, kSweepLeft, s);
        p.sway = -s * 0.8;
        break;
    case kSetWHS:
        p.left = {kSweepLeft.upper, kSweepLeft.fore + wiggle};
        p.sway = -0.8;
        break;
    case kSetWBW:
        p.dip = std::sin(t * kPi) * 9;
        p.left = Mix(kRest.left, Arm{95, 60}, std::sin(t * kPi));
        break;
    case kSetWEN: {
        double up = Smooth(std::min(1.0, t * 3)) * Smooth(std::min(1.0, (1 - t) * 4 + 0.25));
        p.left = Mix(kRest.left, kRaisedLeft, up);
        p.right = Mix(kRest.right, kRaisedRight, up);
        p.sparks = up;
        break;
    }
    default:
        break;
    }
    return p;
}

void WriteNarratorFrames(const datagen::Folders& folders) {
    const CString wizard = folders.cd + "/Wizard";
    datagen::MakeFolders(wizard);
    for (const NarratorSetLoad& load : kNarratorSetLoads) {
        if (load.set == kSetShortWAP)
            continue; // the short set reads the first files of the appearing set
        int count = load.end - load.first;
        for (int n = load.first; n < load.end; ++n) {
            datagen::IndexedCanvas frame = DrawFigure(PoseFor(load.set, n - load.first, count));
            CString path = wizard + "/" + NarratorFrameFileName("", load.prefix, n);
            datagen::WriteIndexedBitmap(path, frame);
        }
    }
}

datagen::RegisterGenerator registerNarratorFrames("narrator frames", WriteNarratorFrames);

} // namespace
