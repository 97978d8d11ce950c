// The introduction movie: a tour of the main screen, narrated. Each scene
// of data/movies/tour.txt shows the main screen's parchment, moves in on the
// gem the scene names and lights it, with the narrator's words beneath; the
// words are spoken by espeak-ng (silence of about their length without it).
// Written into the CD folder's root as "tour.avi" (640x480) and
// "tour_lo.avi" (320x240): Motion-JPEG pictures with 16-bit PCM sound.

#include "platform/core/paths.h"
#include "platform/ui/dib.h"
#include "platform/ui/picture_resources.h"
#include "shell/main_screen_layout.h"
#include "tools/datagen/avi_writer.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"
#include "tools/datagen/shell_pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kFps = 10;
constexpr int kSampleRate = 22050;
constexpr int kPauseMillis = 350; // between scenes

struct Scene {
    UINT command = 0; // 0: the whole screen
    std::string words;
    std::vector<std::int16_t> sound;
};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<Scene> ReadScenes(const CString& path) {
    std::ifstream in(vyx::NativePath(path));
    if (!in)
        throw std::runtime_error("cannot read " + path.str());
    std::vector<Scene> scenes;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        const auto bar = line.find('|');
        if (bar == std::string::npos)
            throw std::runtime_error(path.str() + ":" + std::to_string(number) + ": no '|'");
        Scene scene;
        const std::string command = Trim(line.substr(0, bar));
        if (command != "-") {
            scene.command = static_cast<UINT>(std::atoi(command.c_str()));
            const bool known =
                std::any_of(std::begin(mainscreen::kGems), std::end(mainscreen::kGems),
                            [&](const auto& gem) { return gem.command == scene.command; });
            if (!known)
                throw std::runtime_error(path.str() + ":" + std::to_string(number) +
                                         ": no gem for command " + command);
        }
        scene.words = Trim(line.substr(bar + 1));
        scenes.push_back(scene);
    }
    if (scenes.empty())
        throw std::runtime_error(path.str() + ": no scenes");
    return scenes;
}

bool HaveSpeech() {
    static const bool have = std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
    return have;
}

// The 16-bit mono samples of a PCM wave file at kSampleRate; empty when it is none.
std::vector<std::int16_t> ReadWave(const CString& path) {
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes) || bytes.size() < 12 ||
        std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    auto get16 = [&](std::size_t at) {
        return static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8));
    };
    auto get32 = [&](std::size_t at) { return get16(at) | (get16(at + 2) << 16); };
    unsigned channels = 0, rate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned size = get32(at + 4);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
            channels = get16(at + 10);
            rate = get32(at + 12);
            bits = get16(at + 22);
        }
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (channels != 1 || bits != 16 || rate != static_cast<unsigned>(kSampleRate))
                return {};
            // espeak-ng writing to a file may leave the size open: take what is there.
            const std::size_t available = bytes.size() - at - 8;
            const std::size_t length = std::min<std::size_t>(size, available) / 2;
            std::vector<std::int16_t> samples(length);
            for (std::size_t i = 0; i < length; ++i)
                samples[i] = static_cast<std::int16_t>(get16(at + 8 + 2 * i));
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

std::vector<std::int16_t> Speak(const std::string& words, const CString& scratch) {
    if (HaveSpeech()) {
        const CString text = scratch + ".txt";
        const CString wave = scratch + ".wav";
        std::ofstream(vyx::NativePath(text)) << words << "\n";
        const std::string command = "espeak-ng -v en-gb -s 160 -p 35 -f '" +
                                    vyx::NativePath(text).string() + "' -w '" +
                                    vyx::NativePath(wave).string() + "' >/dev/null 2>&1";
        const int result = std::system(command.c_str());
        std::vector<std::int16_t> samples =
            result == 0 ? ReadWave(wave) : std::vector<std::int16_t>();
        vyx::DeleteFile(vyx::FilePath::FromProgramForm(text));
        vyx::DeleteFile(vyx::FilePath::FromProgramForm(wave));
        if (!samples.empty())
            return samples;
    }
    // Silence about as long as the words would take to say.
    std::istringstream stream(words);
    int count = 0;
    for (std::string word; stream >> word;)
        ++count;
    return std::vector<std::int16_t>(
        static_cast<std::size_t>(kSampleRate) * (600 + count * 360) / 1000, 0);
}

// Where the camera looks in the parchment's pixels: the whole sheet, or a
// part around a gem one and a half times nearer.
QRectF ViewOf(UINT command, QSizeF sheet, double aspect) {
    QRectF whole(QPointF(0, 0), sheet);
    if (sheet.width() / sheet.height() > aspect)
        whole.setWidth(sheet.height() * aspect);
    else
        whole.setHeight(sheet.width() / aspect);
    whole.moveCenter(QPointF(sheet.width() / 2, sheet.height() / 2));
    if (command == 0)
        return whole;
    QPointF gem;
    for (const auto& g : mainscreen::kGems)
        if (g.command == command)
            gem = QPointF(g.x + 13.5 + 110, g.y + 13.5);
    QRectF near(0, 0, whole.width() / 1.5, whole.height() / 1.5);
    near.moveCenter(gem);
    near.moveLeft(std::clamp(near.left(), 0.0, sheet.width() - near.width()));
    near.moveTop(std::clamp(near.top(), 0.0, sheet.height() - near.height()));
    return near;
}

QRectF Between(const QRectF& a, const QRectF& b, double t) {
    const double s = t * t * (3 - 2 * t); // smooth start and end
    return QRectF(a.left() + (b.left() - a.left()) * s, a.top() + (b.top() - a.top()) * s,
                  a.width() + (b.width() - a.width()) * s,
                  a.height() + (b.height() - a.height()) * s);
}

void PaintGem(QPainter& painter, QPointF centre, bool lit, double glow) {
    if (lit) {
        QRadialGradient halo(centre, 30);
        halo.setColorAt(0, QColor(255, 236, 140, static_cast<int>(200 * glow)));
        halo.setColorAt(1, QColor(255, 236, 140, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(centre, 30, 30);
    }
    QRadialGradient body(centre - QPointF(4, 4), 16);
    body.setColorAt(0, lit ? QColor(250, 250, 180) : QColor(120, 200, 140));
    body.setColorAt(1, lit ? QColor(200, 120, 20) : QColor(20, 90, 50));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(60, 36, 16), 1));
    painter.drawEllipse(centre, 11, 11);
}

// The exit button's face: the picture the main screen's button shows.
const QImage& ExitFace() {
    static const QImage face = [] {
        std::vector<BYTE> packed;
        QImage image;
        if (!vyx::BitmapResourceBytes(vyx::kExitUp, packed) ||
            !vyx::DibToImage(packed.data(), packed.size(), nullptr, image))
            throw std::runtime_error("the exit button's face cannot be drawn");
        return image;
    }();
    return face;
}

QImage Frame(const QImage& sheet, QSize size, const QRectF& view, UINT lit, double glow,
             const std::string& words) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int band = size.height() / 8; // the words beneath
    const QRectF picture(0, 0, size.width(), size.height() - band);
    // The view keeps the picture's shape; it fills the space above the words.
    QRectF source = view;
    const double aspect = picture.width() / picture.height();
    source.setWidth(source.height() * aspect);
    source.moveCenter(view.center());
    source.moveLeft(std::clamp(source.left(), 0.0, std::max(0.0, sheet.width() - source.width())));
    painter.drawImage(picture, sheet, source);

    const double scale = picture.width() / source.width();
    painter.save();
    painter.translate(-source.left() * scale, -source.top() * scale);
    painter.scale(scale, scale);
    for (const auto& gem : mainscreen::kGems)
        PaintGem(painter, QPointF(gem.x + 13.5, gem.y + 13.5), gem.command == lit, glow);
    // The exit button lies on the parchment's plaque with its label, as the
    // main screen shows it.
    painter.drawImage(QPointF(mainscreen::kExitButton.x, mainscreen::kExitButton.y), ExitFace());
    painter.restore();

    painter.fillRect(QRectF(0, size.height() - band, size.width(), band), QColor(24, 14, 8));
    painter.setPen(QColor(246, 226, 180));
    painter.setFont(datagen::picture::SerifFont(std::max(9, band * 2 / 5), false, true));
    painter.drawText(QRectF(8, size.height() - band, size.width() - 16, band),
                     Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(words));
    return frame;
}

// A picture in the studio-range form of Motion-JPEG: the colours squeezed
// into 16-235 and the "CS=ITU601" comment that says so, as video encoders
// write it. A decoder hands such pictures on as plain YUV 4:2:0; the
// full-range form comes out in a pixel format that newer decoders' scalers
// call deprecated, with a warning on the terminal for every picture.
QByteArray Jpeg(const QImage& image) {
    QImage studio = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < studio.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(studio.scanLine(y));
        for (int x = 0; x < studio.width(); ++x) {
            const auto squeeze = [](int v) { return 16 + (v * 219 + 127) / 255; };
            line[x] =
                qRgb(squeeze(qRed(line[x])), squeeze(qGreen(line[x])), squeeze(qBlue(line[x])));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!studio.save(&buffer, "JPG", 70))
        throw std::runtime_error(
            "the toolkit cannot write JPEG pictures (its jpeg plug-in is missing)");
    // The comment goes after the start marker and the JFIF header.
    qsizetype at = 2;
    if (bytes.size() > 6 && static_cast<unsigned char>(bytes[2]) == 0xFF &&
        static_cast<unsigned char>(bytes[3]) == 0xE0)
        at = 4 +
             ((static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]));
    static const QByteArray kStudioRange("\xFF\xFE\x00\x0C"
                                         "CS=ITU601\x00",
                                         14);
    bytes.insert(at, kStudioRange);
    return bytes;
}

void WriteMovie(const CString& path, QSize size, const QImage& sheet,
                const std::vector<Scene>& scenes) {
    datagen::AviWriter avi(size.width(), size.height(), kFps, kSampleRate);
    const double aspect = static_cast<double>(size.width()) / (size.height() - size.height() / 8);
    const std::size_t perFrame = kSampleRate / kFps;
    QRectF previous = ViewOf(0, sheet.size(), aspect);
    for (const Scene& scene : scenes) {
        std::vector<std::int16_t> sound = scene.sound;
        sound.resize(sound.size() + static_cast<std::size_t>(kSampleRate) * kPauseMillis / 1000, 0);
        const std::size_t frames = (sound.size() + perFrame - 1) / perFrame;
        sound.resize(frames * perFrame, 0);
        const QRectF target = ViewOf(scene.command, sheet.size(), aspect);
        for (std::size_t f = 0; f < frames; ++f) {
            const double t = std::min(1.0, static_cast<double>(f) / (kFps * 0.8));
            const double glow = 0.6 + 0.4 * std::sin(static_cast<double>(f) / kFps * 6.0);
            const QImage frame =
                Frame(sheet, size, Between(previous, target, t), scene.command, glow, scene.words);
            avi.AddFrame(Jpeg(frame), std::vector<std::int16_t>(
                                          sound.begin() + static_cast<long>(f * perFrame),
                                          sound.begin() + static_cast<long>((f + 1) * perFrame)));
        }
        previous = target;
    }
    avi.Write(path);
}

void WriteTourMovies(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    std::vector<Scene> scenes = ReadScenes(folders.source + "/movies/tour.txt");
    const CString scratch = folders.cd + "/tour-words";
    for (Scene& scene : scenes)
        scene.sound = Speak(scene.words, scratch);
    const QImage sheet = datagen::picture::DrawMainScreenScroll();
    WriteMovie(folders.cd + "/tour.avi", QSize(640, 480), sheet, scenes);
    WriteMovie(folders.cd + "/tour_lo.avi", QSize(320, 240), sheet, scenes);
}

datagen::RegisterGenerator registerTourMovies("introduction movies", WriteTourMovies);

} // namespace
