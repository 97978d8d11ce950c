#pragma once
// Scenes the snap tool can show without a program: windows of the layer set
// up as the programs set them up.

#include <QString>
#include <QStringList>

namespace snap {

// The names of the scenes.
QStringList SceneNames();
// Shows the scene, takes the pictures into `folder` and returns the files; empty for an unknown
// scene.
QStringList RunScene(const QString& name, const QString& folder);

} // namespace snap
