#pragma once
// Plane geometry shared by the profile builder, the hit testing and the imports. Angles are in
// degrees, counter-clockwise as seen on the screen (y grows downwards): 90 points up the screen.
// Every conversion of a double result to an integer truncates toward zero.

#include <string>

// The point at `distance` in direction `angle` from (x0, y0); false (nothing written) when the
// angle is greater than 360.
bool VratBodVeSmeru(int distance, float angle, int x0, int y0, int& x, int& y);
// Direction of the segment from the first point to the second, 0 to 360.
double VratUhelUsecky(int x1, int y1, int x2, int y2);
// angle2 - angle1 + 180, folded into 0..360.
double VratRozdilUhlu(float angle1, float angle2);
// Flanks and tip of an arrow head on the segment; false (nothing written) when it is shorter than 5.
bool VratBodySipky(int x1, int y1, int x2, int y2, int width, int& flank1x, int& flank1y, int& tipx,
                   int& tipy, int& flank2x, int& flank2y, float ratio);
// Line through two points and a circle: 0 none, 1 two points, 100 touching (the point in both).
int SpoctiPrusecikSKruznici(double x1, double y1, double x2, double y2, double cx, double cy,
                            double r, double& ax, double& ay, double& bx, double& by);
// Intersection of two lines, or with `jen_usecky` of the two segments.
bool SpoctiPrusecikUsecek(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& px, double& py, bool jen_usecky);
// Strips trailing zeros after a decimal point in place, leaving one digit after the point.
void OdstranKoncoveNuly(char* text);
void OdstranKoncoveNuly(std::string& text);
