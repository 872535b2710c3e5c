#pragma once
// Windows, controllers and views made for these tests, and a context that shows them on one canvas.

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiElementView.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/VelvixInstaller.h"
#include "game/ui_framework/WindowBase.h"
#include "game/ui_framework/WindowSignals.h"
#include "game/ui_framework/WindowsController.h"

namespace sixages::game::test {

// A view counting its own show and hide hooks; one type per N, from the template "ui/View<N>".
template <int N>
class TestView final : public UiView {
public:
    static std::string TypeName() { return "TestView" + std::to_string(N); }
    int shows = 0;
    int hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};

// An element naming itself by its "label" field.
class TestElement final : public UiElementView {
public:
    std::string Name() const override { return label; }
    void Highlight() override { highlighted = true; }
    void Reset() override { highlighted = false; }
    std::string label;
    bool highlighted = false;
};

// A controller of TestView<N> writing its hooks to a journal: "show", "hide", "focus", "unfocus".
template <int N>
class TestController : public UiController<TestView<N>> {
public:
    TestView<N>& GetTestView() const { return *this->View; }
    std::vector<std::string> hooks;

protected:
    void OnShow() override { hooks.push_back("show"); }
    void OnHide() override { hooks.push_back("hide"); }
    void OnHasFocus(bool inFocus) override { hooks.push_back(inFocus ? "focus" : "unfocus"); }
};

// A controller that refuses back until allowed.
class VetoController final : public TestController<8>, public ICheckWindowBack {
public:
    bool HasBack() const override { return allowBack; }
    bool allowBack = false;
};

// A window whose first controller the tests can look at.
class ProbedWindow : public WindowBase {
public:
    const UiControllerBase& First() const { return *_first; }
    const IUiView& FirstView() const { return *_firstView; }

protected:
    template <class T>
    void AddProbed() {
        std::shared_ptr<T> controller;
        AddController<T>(controller);
        _first = controller;
        _firstView = &controller->GetTestView();
    }

private:
    std::shared_ptr<UiControllerBase> _first;
    const IUiView* _firstView = nullptr;
};

std::string NameOf(int n);

// Window N with the controller TestController<N>, marked with Markers.
template <int N, class... Markers>
class TestWindow final : public ProbedWindow, public Markers... {
public:
    std::string Name() const override { return NameOf(N); }

protected:
    void AddControllers() override { AddProbed<TestController<N>>(); }
};

using F1 = TestWindow<1>;
using F2 = TestWindow<2>;
using P1 = TestWindow<3, IPopUp>;
using P2 = TestWindow<4, IPopUp>;
using FH = TestWindow<5, INoneHidden>;
using PH = TestWindow<6, IPopUp, INoneHidden>;
using Menu = TestWindow<7, INoneBack>;
using Black = TestWindow<12, IPopUp>;

// A pop-up whose controller vetoes back.
class VetoWindow final : public ProbedWindow, public IPopUp {
public:
    std::string Name() const override { return NameOf(8); }

protected:
    void AddControllers() override { AddProbed<VetoController>(); }
};

// A full window of three controllers: A (view 9), B (view 10), C (view 11).
class LayeredWindow final : public ProbedWindow {
public:
    std::string Name() const override { return "Layered"; }

protected:
    void AddControllers() override {
        AddProbed<TestController<9>>();
        AddController<TestController<10>>();
        AddController<TestController<11>>();
    }
};

// Registers the component types the test templates name.
void RegisterTestTypes();

// Binds the views of the windows of the scene layer under `canvas`, then the windows.
class SceneWindowsInstaller final : public IInstaller {
public:
    SceneWindowsInstaller(Transform& canvas, PrefabLibrary& library) : _canvas(canvas), _library(library) {}
    void InstallBindings(Container& container) override;

private:
    Transform& _canvas;
    PrefabLibrary& _library;
};

// Binds the black screen of the project layer under `canvas`.
class ProjectWindowsInstaller final : public IInstaller {
public:
    ProjectWindowsInstaller(Transform& canvas, PrefabLibrary& library) : _canvas(canvas), _library(library) {}
    void InstallBindings(Container& container) override;

private:
    Transform& _canvas;
    PrefabLibrary& _library;
};

// Records what a layer's windows controller reports: "active F1", "focus F1", "close F2".
class SignalJournal {
public:
    SignalJournal(SignalBus& bus, EWindowLayer layer);
    std::vector<std::string> Take();

private:
    std::vector<std::string> _lines;
    CompositeDisposable _subscriptions;
};

// A started context of layer Local with every test window, on a canvas of its own scene; `first` (if set)
// installs before the windows.
class SceneUi {
public:
    explicit SceneUi(std::shared_ptr<IInstaller> first = nullptr);
    Container& GetContainer() { return context.GetContainer(); }
    SignalBus& Bus() { return GetContainer().GetSignalBus(); }

    Scene scene{"UiFrameworkTest"};
    SceneObject& canvas = scene.CreateObject("Canvas");
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    Context context{"[UI TEST CONTEXT]"};
};

// "focused", "shown" or "hidden", from what the window's first controller applied; "mismatch" when its
// view disagrees.
std::string StateOf(const ProbedWindow& window);

}  // namespace sixages::game::test
