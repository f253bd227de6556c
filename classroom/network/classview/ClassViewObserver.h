#pragma once
// Told by the live class view when the teacher asks to upload pictures of
// the class. The class panel implements it.

#include <QStringList>

class ClassViewObserver
{
public:
    virtual void revUploadRequest(QStringList paths) = 0;

protected:
    ~ClassViewObserver() = default;
};
