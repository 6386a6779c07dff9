/*
 * Runs the game without a window under a text script: a line is split into words, carried out as
 * input or a change to the platform, and answered with the game's state as one line of JSON. Start
 * builds the platform forms first and the App on top of them, so it must succeed before a line is
 * executed. Time is virtual and moves only when a command steps frames or advances the clock.
 * Places are named by seat number or control name and turned into pixels just before use. What a
 * command leaves for its answer, a point or drawing figures, waits in the driver until State
 * reports it once.
 */
#include "tools/drive/driver.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "content/scenes/game_scenes.h"
#include "content/services/services_scene.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/views/view_manager.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/recording_vibrator.h"
#include "platform/desktop/sdk/desktop_sdks.h"
#include "tools/drive/shot.h"

namespace quorbel {

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // one frame of virtual time
constexpr int kDragMoves = 6;           // moves between the press and the release of a drag
constexpr double kMaxWait = 24 * 3600;  // seconds one `wait` may run

using Json = nlohmann::ordered_json;

// Runs of blanks count as one separator and there is no quoting, so a name holding a space cannot
// be passed as one argument.
std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be a number: "12" passes, "12px" stops short of the end and is refused.
// from_chars also reads "inf" and "nan", which the finite check turns away before they reach a
// clock or a pixel position.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// The forms below keep a callback that captures this, so an Impl must stay at one address; the
// driver holds it by unique_ptr. Preferences are built on the files and declared after them, so
// they are destroyed first.
struct Driver::Impl {
  DriverOptions options;
  platform::VirtualClock clock;
  std::unique_ptr<platform::DesktopFileSystem> files;
  std::unique_ptr<platform::FilePreferences> preferences;
  // The forms report to the game's event log while there is a game.
  platform::EventSink events;
  // Looks up the sink at the time of each event, not when the form is built. The forms can thus
  // exist before the game does: events are dropped until Start sets the sink, and again once the
  // destructor clears it.
  platform::EventSink Report() {
    return [this](const platform::PlatformEvent& event) {
      if (events) events(event);
    };
  }
  platform::RecordingVibrator vibrator{Report()};
  platform::DesktopLinks links{Report(), ""};  // records, never opens a browser
  platform::DesktopNotifications notifications{Report(), "Quorbel", ""};
  std::unique_ptr<Shooter> shooter;

  glm::ivec2 Screen() const { return options.size; }
};

Driver::Driver(DriverOptions options) : impl(std::make_unique<Impl>()) { impl->options = std::move(options); }

Driver::~Driver() {
  // The sink came from the app, so it goes first: a form that reports while the app is being torn
  // down then finds nothing to call.
  impl->events = nullptr;
  app.reset();  // the game before the platform it stands on
}

// Returns false with the reason in error, which must not be null. A given nowUtc wins over the
// text in now. The clock is set and the files opened before the App is made, since it receives
// both.
bool Driver::Start(std::string* error) {
  auto start = impl->options.nowUtc ? impl->options.nowUtc : platform::ParseLocalTime(impl->options.now);
  if (!start) {
    *error = "--now takes a local time such as 2027-03-01T10:00:00";
    return false;
  }
  impl->clock = platform::VirtualClock(*start);
  auto files = platform::DesktopFileSystem::Open(impl->options.dataDir);
  if (!files) {
    *error = files.Error();
    return false;
  }
  impl->files = std::move(*files);
  impl->preferences = std::make_unique<platform::FilePreferences>(*impl->files);
  app = std::make_unique<App>(
      AppOptions{.remoteConfig = impl->options.remoteConfig, .seed = impl->options.seed, .audioDevice = false},
      AppPlatform{impl->clock, *impl->files, *impl->preferences, impl->vibrator, impl->links, impl->notifications});
  impl->events = app->EventSink();
  if (!app->Start(error)) return false;
  Step();  // the first frame: the boot object loads the first scene
  return true;
}

void Driver::Step() { Step(kFrame); }

void Driver::Step(float seconds) {
  // The clock moves before the frame, by the same amount, so the frame already reads the time it
  // ends at.
  impl->clock.Advance(seconds);
  app->Frame(seconds, impl->Screen());
}

double Driver::UtcSeconds() const { return impl->clock.UtcSeconds(); }

std::vector<Driver::Control> Driver::Controls() {
  std::vector<Control> out;
  // A full-screen card covers the game: only its own controls can be reached.
  const platform::HouseAdNetwork& ads = app->Sdks().ads;
  if (ads.Card()) {
    for (const auto& control : ads.Controls()) out.push_back({control.name, control.rect});
    return out;
  }
  // Lays out first, so that the rectangles match the interface as it stands now, not as it was
  // before the last command changed it.
  app->Ui().Layout(impl->Screen());
  for (const auto& control : app->Ui().Controls(impl->Screen())) out.push_back({control.name, control.rect});
  return out;
}

// A rect is x, y, width, height: (100, 40, 200, 60) has its centre at (200, 70). Where several
// controls share a name, the first listed is taken.
std::optional<glm::vec2> Driver::ControlCentre(const std::string& name) {
  for (const Control& control : Controls())
    if (control.name == name)
      return glm::vec2(control.rect.x + control.rect.z * 0.5f, control.rect.y + control.rect.w * 0.5f);
  return std::nullopt;
}

// Takes a name that is wholly a number from 1 to the board's seat count. Gives nothing for any
// other name, or while there is no level, board or main camera.
std::optional<glm::vec2> Driver::SeatCentre(const std::string& name) {
  int number = 0;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(name.data(), end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  engine::World& world = app->World();
  const Quorbel::Level* level = world.FindObjectOfType<Quorbel::Level>(true);
  const Quorbel::FactionBoard* board = level ? level->OurBoard() : nullptr;
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!board || !camera || number < 1 || number > board->Grid().SeatCount()) return std::nullopt;
  const glm::vec3 centre = board->Grid().Centre(board->Grid().FromSeatNumber(number));
  const glm::vec3 viewport = camera->WorldToViewportPoint(centre, impl->Screen());
  // A seat level with the camera or behind it has no meaningful place on the screen.
  if (viewport.z <= 0) return std::nullopt;
  const glm::vec2 screen(impl->Screen());
  // Viewport y grows upwards and pixels grow downwards: on a screen 1000 high, a viewport y of
  // 0.25 becomes 750.
  return glm::vec2(viewport.x * screen.x, (1.0f - viewport.y) * screen.y);
}

// Seats come first, so a control whose name is a valid seat number is hidden here; a number beyond
// the board still falls through to the controls.
std::optional<glm::vec2> Driver::Point(const std::string& name) {
  if (auto seat = SeatCentre(name)) return seat;
  return ControlCentre(name);
}

// The state is read after the command, and a failed command still answers with it, plus an error.
// A blank line does nothing but report.
std::string Driver::Execute(std::string_view line) {
  const std::vector<std::string> words = Split(line);
  std::string error;
  if (!words.empty()) error = Carry(words);
  Json state = State();
  if (!error.empty()) state["error"] = error;
  return state.dump();
}

// Returns an empty string on success, otherwise the message for the answer. Each verb is matched
// together with its number of words, so a known verb with the wrong count ends up at the unknown
// command below.
std::string Driver::Carry(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  const size_t args = words.size() - 1;
  engine::Input& input = app->World().input;

  if (verb == "state" && args == 0) return {};
  if (verb == "where" && args == 1) {
    auto at = Point(words[1]);
    if (!at) return "no seat or control named " + words[1] + " can be reached";
    lastPoint = *at;
    return {};
  }
  if (verb == "wait" && args == 1) {
    auto seconds = Number(words[1]);
    if (!seconds || *seconds < 0 || *seconds > kMaxWait) return "wait takes a number of seconds";
    // Runs ordinary frames instead of one long one, so the game sees its usual frame length. The
    // time is rounded to whole frames: 0.5 seconds is 30 frames, 0.005 is none.
    for (int frames = static_cast<int>(std::lround(*seconds / kFrame)); frames > 0; --frames) Step();
    return {};
  }
  if (verb == "tap" && args == 1) {
    auto at = ControlCentre(words[1]);
    if (!at) return "no control named " + words[1] + " can be reached";
    input.QueuePress(0, *at);
    // Press and release fall in separate frames, so the game has a frame with the pointer down.
    Step();
    input.QueueRelease(0, *at);
    Step();
    return {};
  }
  if (verb == "drag" && args == 2) {
    // Both ends are found before the press, so a control that moves during the drag does not shift
    // the target.
    auto from = Point(words[1]);
    auto to = Point(words[2]);
    if (!from || !to) return "drag takes two seats or controls that can be reached";
    input.QueuePress(0, *from);
    Step();
    for (int i = 1; i <= kDragMoves; ++i) {
      // Evenly spaced, the last move landing on the target: from x 60 to 120 the pointer visits
      // 70, 80, 90, 100, 110 and 120.
      input.QueueMove(0, *from + (*to - *from) * (static_cast<float>(i) / kDragMoves));
      Step();
    }
    input.QueueRelease(0, *to);
    Step();
    return {};
  }
  if ((verb == "press" || verb == "move") && args == 2) {
    auto x = Number(words[1]), y = Number(words[2]);
    if (!x || !y) return verb + " takes X and Y in pixels";
    const glm::vec2 at(static_cast<float>(*x), static_cast<float>(*y));
    verb == "press" ? input.QueuePress(0, at) : input.QueueMove(0, at);
    Step();
    return {};
  }
  if (verb == "release" && args == 0) {
    // Lets go wherever the pointer is, ending a gesture built from press and move.
    input.QueueRelease(0, input.GetPointer(0).position);
    Step();
    return {};
  }
  if (verb == "back" && args == 0) {
    input.QueueBack();
    Step();
    return {};
  }
  if (verb == "type" && args >= 1) {
    std::string text;
    // The words are joined again with single spaces, so wider gaps in the line are lost.
    for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
    input.QueueText(text);
    // The text gets a frame to arrive before editing ends, and the end gets one of its own.
    Step();
    app->Ui().EndEditing();
    Step();
    return {};
  }
  if (verb == "away" && args == 1) {
    auto minutes = Number(words[1]);
    if (!minutes || *minutes < 0) return "away takes a number of minutes";
    app->SetPaused(true);
    // The clock jumps while the game is paused and no frame runs, so the absence appears as
    // elapsed clock time, not as play: away 90 moves it 5400 seconds, and the frame after the
    // return is an ordinary one.
    impl->clock.Advance(*minutes * 60.0);
    app->SetPaused(false);
    Step();
    return {};
  }
  if (verb == "shot" && args == 1) {
    if (!impl->shooter) {
      // Opened at the first shot and kept for later ones, so a script without shots needs no
      // drawing. After a failure it stays null and the next shot tries again.
      impl->shooter = Shooter::Open(impl->Screen(), &lastShotError);
      if (!impl->shooter) return "cannot draw: " + lastShotError;
    }
    auto stats = impl->shooter->Shoot(*app, words[1], &lastShotError);
    if (!stats) return lastShotError;
    lastDraw = *stats;
    return {};
  }
  if (verb == "ads" && args == 1) {
    auto fill = platform::ParseAdFill(words[1]);
    if (!fill) return "ads takes fill, none, hang or fail";
    app->Sdks().ads.SetFill(*fill);
    return {};
  }
  if (verb == "network" && args == 1) {
    if (words[1] != "on" && words[1] != "off") return "network takes on or off";
    app->Sdks().reachability.Set(words[1] == "on");
    return {};
  }
  if (verb == "disk" && args == 1) {
    if (words[1] != "full" && words[1] != "room") return "disk takes full or room";
    // Full: every whole-file write stops halfway through its bytes, as on a device
    // with no space left; what is already on disk stays as it was.
    if (words[1] == "full") {
      impl->files->SetFaultHook([](platform::ReplaceStep step) { return step == platform::ReplaceStep::Write; });
    } else {
      impl->files->SetFaultHook(nullptr);
    }
    return {};
  }
  if (verb == "quit" && args == 0) {
    app->Quit();
    finished = true;
    return {};
  }
  return "unknown command: " + verb;
}

std::string Driver::StateJson() { return State().dump(); }

// Reading is not free of effects: it may lay out the interface, and it clears the pending point
// and drawing figures, so a second call in a row lacks them.
nlohmann::ordered_json Driver::State() {
  Json state;
  const glm::ivec2 screen = impl->Screen();
  state["time"] = std::round(app->World().time.unscaledTime * 100.0) / 100.0;
  const content::FlowState flow = content::ReadFlowState(app->World());
  // Keeps the key with a null when there is no value, so a reader finds the same keys whatever the
  // game is showing.
  const auto orNull = [](const auto& value) { return value ? Json(*value) : Json(nullptr); };
  state["game"] = orNull(flow.game);
  state["phase"] = orNull(flow.phase);
  state["level"] = orNull(flow.level);
  state["bonus"] = flow.bonus;
  if (auto gold = content::PlayerGold(app->World())) {
    state["gold"] = *gold;
  } else {
    state["gold"] = nullptr;
  }
  state["ours"] = orNull(flow.ours);
  state["theirs"] = orNull(flow.theirs);
  state["storage"] = flow.storage;
  Json popups = Json::array();
  if (auto* views = app->World().Service<engine::ViewManager>())
    for (const auto& name : views->PopupNames()) popups.push_back(name);
  state["popups"] = popups;
  state["ad"] = nullptr;
  if (auto card = app->Sdks().ads.CardName()) state["ad"] = std::string(*card);
  Json controls = Json::array();
  for (const Control& control : Controls()) {
    // Rounded to whole pixels for the reader; tap and drag work from the unrounded rectangle.
    controls.push_back({{"name", control.name},
                        {"rect",
                         {std::lround(control.rect.x), std::lround(control.rect.y), std::lround(control.rect.z),
                          std::lround(control.rect.w)}}});
  }
  state["controls"] = controls;
  state["labels"] = app->Ui().Labels(screen);
  if (lastPoint) {
    state["at"] = {std::lround(lastPoint->x), std::lround(lastPoint->y)};
    lastPoint.reset();
  }
  if (lastDraw) {
    state["draw"] = {{"calls", lastDraw->calls}, {"triangles", lastDraw->triangles}, {"ms", lastDraw->ms}};
    lastDraw.reset();
  }
  return state;
}

}  // namespace quorbel
