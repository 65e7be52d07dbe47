<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppendedExperiment</name>
    <message>
        <source>程序末尾记下的实验长度 %1 字节超出了程序文件</source>
        <translation>The experiment length recorded at the end of the program, %1 bytes, does not fit in the program file</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>文件格式不对</source>
        <translation>Wrong file format</translation>
    </message>
</context>
<context>
    <name>quarnex::TForm1</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>动态运行</source>
        <translation>Live run</translation>
    </message>
</context>
</TS>
