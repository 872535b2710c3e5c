/*
 * Builds a running UI context out of numbered test views, controllers and windows, and turns what
 * happens in it into short strings that tests can compare. SceneUi registers the view types, adds
 * the installers and starts the context; the installers load each view's template under the canvas
 * and bind its controller, then bind the windows. Types have to be registered before the templates
 * that name them are loaded. SignalJournal then listens to one layer's window signals, and StateOf
 * reads a window's first controller and view.
 */
#include "TestUi.h"

#include <map>
#include <utility>

namespace sixages::game::test {
namespace {

// Registers the view under the name its template uses, such as "TestView3", so that loading the
// template can create it.
template <int N>
void RegisterView() {
    ComponentRegistry::Main().Register<TestView<N>>(TestView<N>::TypeName());
}

template <class TController, int N>
void BindView(Container& container, Transform& canvas, PrefabLibrary& library) {
    UiBindExtensions::BindUiView<TController, TestView<N>>(
        container, library.Load("ui/View" + std::to_string(N)), &canvas, false);
}

// One instance serves both the window's own type and IWindow, so a test that resolves the concrete
// window looks at the same object that the IWindow binding provides.
template <class TWindow>
void BindWindow(Container& container) {
    container.BindInterfacesAndSelf<TWindow, IWindow>().AsSingle();
}

}  // namespace

// Throws std::out_of_range for a number without an entry. Views 9 to 11 have none, as they share
// LayeredWindow, which names itself.
std::string NameOf(int n) {
    static const std::map<int, std::string> names = {{1, "F1"},   {2, "F2"},   {3, "P1"},
                                                     {4, "P2"},   {5, "FH"},   {6, "PH"},
                                                     {7, "Menu"}, {8, "Veto"}, {12, "Black"}};
    return names.at(n);
}

void RegisterTestTypes() {
    RegisterView<1>();
    RegisterView<2>();
    RegisterView<3>();
    RegisterView<4>();
    RegisterView<5>();
    RegisterView<6>();
    RegisterView<7>();
    RegisterView<8>();
    RegisterView<9>();
    RegisterView<10>();
    RegisterView<11>();
    RegisterView<12>();
    ComponentRegistry::Main().Register<TestElement>("TestElement").Field("label", &TestElement::label);
}

void SceneWindowsInstaller::InstallBindings(Container& container) {
    BindView<TestController<1>, 1>(container, _canvas, _library);
    BindView<TestController<2>, 2>(container, _canvas, _library);
    BindView<TestController<3>, 3>(container, _canvas, _library);
    BindView<TestController<4>, 4>(container, _canvas, _library);
    BindView<TestController<5>, 5>(container, _canvas, _library);
    BindView<TestController<6>, 6>(container, _canvas, _library);
    BindView<TestController<7>, 7>(container, _canvas, _library);
    // View 8 takes VetoController, which is itself a TestController<8>, so that its window can
    // refuse back.
    BindView<VetoController, 8>(container, _canvas, _library);
    BindView<TestController<9>, 9>(container, _canvas, _library);
    BindView<TestController<10>, 10>(container, _canvas, _library);
    // Views 9 to 11 all belong to LayeredWindow, which is why there are fewer windows than views.
    // View 12 is left to the project layer's installer.
    BindView<TestController<11>, 11>(container, _canvas, _library);
    BindWindow<F1>(container);
    BindWindow<F2>(container);
    BindWindow<P1>(container);
    BindWindow<P2>(container);
    BindWindow<FH>(container);
    BindWindow<PH>(container);
    BindWindow<Menu>(container);
    BindWindow<VetoWindow>(container);
    BindWindow<LayeredWindow>(container);
}

void ProjectWindowsInstaller::InstallBindings(Container& container) {
    BindView<TestController<12>, 12>(container, _canvas, _library);
    BindWindow<Black>(container);
}

SignalJournal::SignalJournal(SignalBus& bus, EWindowLayer layer) {
    // Returns a generic handler, so one body serves all three signal types. It keeps `this`, so
    // the journal must stay at its address while subscribed, and every signal must carry a window.
    const auto record = [this](const char* what) {
        return [this, what](const auto& signal) {
            _lines.push_back(std::string(what) + " " + signal.Window->Name());
        };
    };
    _subscriptions.Add(bus.Subscribe<SignalActiveWindow>(record("active"), layer));
    _subscriptions.Add(bus.Subscribe<SignalFocusWindow>(record("focus"), layer));
    _subscriptions.Add(bus.Subscribe<SignalCloseWindow>(record("close"), layer));
}

std::vector<std::string> SignalJournal::Take() {
    // Empties the journal as it returns the lines, so each call gives only what was recorded since
    // the previous one.
    return std::exchange(_lines, {});
}

SceneUi::SceneUi(std::shared_ptr<IInstaller> first) {
    RegisterTestTypes();
    // Added ahead of the window installers, so its bindings are in place when theirs are made.
    if (first) {
        context.AddInstaller(std::move(first));
    }
    // Holds references to the canvas and the library; both are declared before `context` in
    // SceneUi and therefore outlive it.
    context.AddInstaller(std::make_shared<SceneWindowsInstaller>(canvas.GetTransform(), library));
    context.AddInstaller(std::make_shared<VelvixInstaller>(EWindowLayer::Local));
    context.Start();
}

std::string StateOf(const ProbedWindow& window) {
    const UiControllerBase& controller = window.First();
    // Checked first, so a disagreement between controller and view is reported whatever the focus
    // is. Focus counts only for an active controller; a hidden one that still has it reads
    // "hidden".
    if (controller.IsActive() != window.FirstView().IsShow()) {
        return "mismatch";
    }
    if (!controller.IsActive()) {
        return "hidden";
    }
    return controller.InFocus() ? "focused" : "shown";
}

}  // namespace sixages::game::test
